<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>StepText</name>
    <message>
        <source>Cut Region %1</source>
        <translation>Bereich %1 ausschneiden</translation>
    </message>
    <message numerus="yes">
        <source>Cut %n Regions</source>
        <translation>
            <numerusform>%n Bereich ausschneiden</numerusform>
            <numerusform>%n Bereiche ausschneiden</numerusform>
        </translation>
    </message>
    <message>
        <source>Duplicate Region %1</source>
        <translation>Bereich %1 duplizieren</translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n Regions</source>
        <translation>
            <numerusform>%n Bereich duplizieren</numerusform>
            <numerusform>%n Bereiche duplizieren</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit Region %1</source>
        <translation>Bereich %1 bearbeiten</translation>
    </message>
    <message numerus="yes">
        <source>Edit %n Regions</source>
        <translation>
            <numerusform>%n Bereich bearbeiten</numerusform>
            <numerusform>%n Bereiche bearbeiten</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Region %1</source>
        <translation>Bereich %1 löschen</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Regions</source>
        <translation>
            <numerusform>%n Bereich löschen</numerusform>
            <numerusform>%n Bereiche löschen</numerusform>
        </translation>
    </message>
    <message>
        <source>Bring Region %1 to Front</source>
        <translation>Bereich %1 ganz nach vorn</translation>
    </message>
    <message numerus="yes">
        <source>Bring %n Regions to Front</source>
        <translation>
            <numerusform>%n Bereich ganz nach vorn</numerusform>
            <numerusform>%n Bereiche ganz nach vorn</numerusform>
        </translation>
    </message>
    <message>
        <source>Move Region %1 Up</source>
        <translation>Bereich %1 weiter nach vorn</translation>
    </message>
    <message numerus="yes">
        <source>Move %n Regions Up</source>
        <translation>
            <numerusform>%n Bereich weiter nach vorn</numerusform>
            <numerusform>%n Bereiche weiter nach vorn</numerusform>
        </translation>
    </message>
    <message>
        <source>Move Region %1 Down</source>
        <translation>Bereich %1 weiter nach hinten</translation>
    </message>
    <message numerus="yes">
        <source>Move %n Regions Down</source>
        <translation>
            <numerusform>%n Bereich weiter nach hinten</numerusform>
            <numerusform>%n Bereiche weiter nach hinten</numerusform>
        </translation>
    </message>
    <message>
        <source>Send Region %1 to Back</source>
        <translation>Bereich %1 ganz nach hinten</translation>
    </message>
    <message numerus="yes">
        <source>Send %n Regions to Back</source>
        <translation>
            <numerusform>%n Bereich ganz nach hinten</numerusform>
            <numerusform>%n Bereiche ganz nach hinten</numerusform>
        </translation>
    </message>
    <message>
        <source>Map Properties</source>
        <translation>Eigenschaften der Imagemap ändern</translation>
    </message>
    <message>
        <source>Move Region %1</source>
        <translation>Bereich %1 verschieben</translation>
    </message>
    <message numerus="yes">
        <source>Move %n Regions</source>
        <translation>
            <numerusform>%n Bereich verschieben</numerusform>
            <numerusform>%n Bereiche verschieben</numerusform>
        </translation>
    </message>
    <message>
        <source>Nudge Region %1</source>
        <translation>Bereich %1 leicht verschieben</translation>
    </message>
    <message numerus="yes">
        <source>Nudge %n Regions</source>
        <translation>
            <numerusform>%n Bereich leicht verschieben</numerusform>
            <numerusform>%n Bereiche leicht verschieben</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAttributeTable</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>The region cannot keep these attributes: %1.</source>
        <translation>Der Bereich kann diese Attribute nicht behalten: %1.</translation>
    </message>
</context>
<context>
    <name>TBackgroundWork</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TByteLimit</name>
    <message>
        <source>1 byte left</source>
        <translation>Noch 1 Byte frei</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes left</source>
        <translation>
            <numerusform>Noch %n Byte frei</numerusform>
            <numerusform>Noch %n Bytes frei</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TChecksPanel</name>
    <message>
        <source>Checks</source>
        <translation>Prüfungen</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Befunde</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>What is wrong</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Imagemap</translation>
    </message>
    <message>
        <source>Region %1</source>
        <translation>Bereich %1</translation>
    </message>
    <message>
        <source>Checks: nothing found</source>
        <translation>Prüfungen: nichts gefunden</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Wird geprüft …</translation>
    </message>
    <message numerus="yes">
        <source>Checks: %n found</source>
        <translation>
            <numerusform>Prüfungen: %n Befund</numerusform>
            <numerusform>Prüfungen: %n Befunde</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TCommandEntry</name>
    <message>
        <source>&amp;New Image Map</source>
        <translation>&amp;Neue Imagemap</translation>
    </message>
    <message>
        <source>New Image Map</source>
        <translation>Neue Imagemap</translation>
    </message>
    <message>
        <source>&amp;Open Image Map</source>
        <translation>Imagemap ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open Image Map</source>
        <translation>Imagemap öffnen</translation>
    </message>
    <message>
        <source>&amp;Save Image Map File</source>
        <translation>Imagemap-Datei &amp;speichern</translation>
    </message>
    <message>
        <source>Save Image Map</source>
        <translation>Imagemap speichern</translation>
    </message>
    <message>
        <source>Save Image Map File &amp;As...</source>
        <translation>Imagemap-Datei speichern &amp;unter ...</translation>
    </message>
    <message>
        <source>&amp;Import HTML Map...</source>
        <translation>Imagemap aus HTML &amp;importieren ...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Aus&amp;schneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Remove C&amp;orner</source>
        <translation>Eck&amp;punkt entfernen</translation>
    </message>
    <message>
        <source>Select Region &amp;Below</source>
        <translation>&amp;Darunterliegenden Bereich auswählen</translation>
    </message>
    <message>
        <source>Select the Next Region under the Last Click (Ctrl+B)</source>
        <translation>Nächsten Bereich unter dem letzten Klick auswählen (Strg+B)</translation>
    </message>
    <message>
        <source>D&amp;uplicate</source>
        <translation>Dupli&amp;zieren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>Align &amp;Left</source>
        <translation>&amp;Links ausrichten</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Links ausrichten</translation>
    </message>
    <message>
        <source>Align &amp;Right</source>
        <translation>&amp;Rechts ausrichten</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Rechts ausrichten</translation>
    </message>
    <message>
        <source>Align &amp;Top</source>
        <translation>&amp;Oben ausrichten</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Oben ausrichten</translation>
    </message>
    <message>
        <source>Align &amp;Bottom</source>
        <translation>&amp;Unten ausrichten</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Unten ausrichten</translation>
    </message>
    <message>
        <source>Align Horizontal &amp;Centres</source>
        <translation>Horizontal &amp;zentrieren</translation>
    </message>
    <message>
        <source>Align Horizontal Centres</source>
        <translation>Horizontal zentrieren</translation>
    </message>
    <message>
        <source>Align Vertical Ce&amp;ntres</source>
        <translation>Vertikal ze&amp;ntrieren</translation>
    </message>
    <message>
        <source>Align Vertical Centres</source>
        <translation>Vertikal zentrieren</translation>
    </message>
    <message>
        <source>&amp;Distribute Horizontally</source>
        <translation>Horizontal &amp;verteilen</translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation>Horizontal verteilen</translation>
    </message>
    <message>
        <source>Distribute &amp;Vertically</source>
        <translation>Vertikal ver&amp;teilen</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation>Vertikal verteilen</translation>
    </message>
    <message>
        <source>Same &amp;Width</source>
        <translation>Gleiche &amp;Breite</translation>
    </message>
    <message>
        <source>Same Width</source>
        <translation>Gleiche Breite</translation>
    </message>
    <message>
        <source>Same &amp;Height</source>
        <translation>Gleiche &amp;Höhe</translation>
    </message>
    <message>
        <source>Same Height</source>
        <translation>Gleiche Höhe</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>&amp;Raster anzeigen</translation>
    </message>
    <message>
        <source>Grid &amp;Spacing...</source>
        <translation>Raster&amp;abstand ...</translation>
    </message>
    <message>
        <source>S&amp;nap</source>
        <translation>&amp;Einrasten</translation>
    </message>
    <message>
        <source>Snap to the Grid, the Regions and the Picture&apos;s Edges (Alt: not)</source>
        <translation>Am Raster, an den Bereichen und an den Bildkanten einrasten (Alt: nicht einrasten)</translation>
    </message>
    <message>
        <source>&amp;Select Region</source>
        <translation>Bereich aus&amp;wählen</translation>
    </message>
    <message>
        <source>Select and Reshape Regions (V)</source>
        <translation>Bereiche auswählen und umformen (V)</translation>
    </message>
    <message>
        <source>Rectangle Region</source>
        <translation>Rechteckbereich</translation>
    </message>
    <message>
        <source>Rectangular Region</source>
        <translation>Rechteckiger Bereich</translation>
    </message>
    <message>
        <source>Circle Region</source>
        <translation>Kreisbereich</translation>
    </message>
    <message>
        <source>Circlular Region</source>
        <translation>Kreisförmiger Bereich</translation>
    </message>
    <message>
        <source>Polygon Region</source>
        <translation>Polygonbereich</translation>
    </message>
    <message>
        <source>&amp;Trace Region</source>
        <translation>Bereich &amp;nachzeichnen</translation>
    </message>
    <message>
        <source>Trace a Region from the Picture (T)</source>
        <translation>Bereich aus dem Bild nachzeichnen (T)</translation>
    </message>
    <message>
        <source>Trace &amp;All Regions...</source>
        <translation>&amp;Alle Bereiche nachzeichnen ...</translation>
    </message>
    <message>
        <source>Map &amp;Properties...</source>
        <translation>&amp;Eigenschaften der Imagemap ...</translation>
    </message>
    <message>
        <source>&amp;Generate Image Map</source>
        <translation>Imagemap &amp;generieren</translation>
    </message>
    <message>
        <source>Generate Image Map</source>
        <translation>Imagemap generieren</translation>
    </message>
    <message>
        <source>Preview in Browser</source>
        <translation>Vorschau im Browser</translation>
    </message>
    <message>
        <source>Zoom 1/8</source>
        <translation>Zoom 1/8</translation>
    </message>
    <message>
        <source>Zoom 1/4</source>
        <translation>Zoom 1/4</translation>
    </message>
    <message>
        <source>Zoom 1/2</source>
        <translation>Zoom 1/2</translation>
    </message>
    <message>
        <source>Normal View</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Zoom *2</source>
        <translation>Zoom ×2</translation>
    </message>
    <message>
        <source>Zoom *3</source>
        <translation>Zoom ×3</translation>
    </message>
    <message>
        <source>Zoom *4</source>
        <translation>Zoom ×4</translation>
    </message>
    <message>
        <source>Zoom *5</source>
        <translation>Zoom ×5</translation>
    </message>
    <message>
        <source>Zoom *6</source>
        <translation>Zoom ×6</translation>
    </message>
    <message>
        <source>Zoom *7</source>
        <translation>Zoom ×7</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>An &amp;Fenster anpassen</translation>
    </message>
    <message>
        <source>View HTML Help</source>
        <translation>HTML-Hilfe anzeigen</translation>
    </message>
    <message>
        <source>Visit Talvex Online</source>
        <translation>Talvex im Internet besuchen</translation>
    </message>
    <message>
        <source>Send a Support Request to Talvex</source>
        <translation>Supportanfrage an Talvex senden</translation>
    </message>
    <message>
        <source>&amp;About Linkweave</source>
        <translation>&amp;Über Linkweave</translation>
    </message>
    <message>
        <source>Delete Map Element</source>
        <translation>Bereich löschen</translation>
    </message>
    <message>
        <source>Edit Map Element</source>
        <translation>Bereich bearbeiten</translation>
    </message>
    <message>
        <source>Bring to &amp;Front</source>
        <translation>&amp;Ganz nach vorn</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Weiter nach v&amp;orn</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Weiter nach &amp;hinten</translation>
    </message>
    <message>
        <source>Send to &amp;Back</source>
        <translation>Ganz nach hin&amp;ten</translation>
    </message>
    <message>
        <source>Import Regions from S&amp;VG...</source>
        <translation>Bereiche aus S&amp;VG importieren …</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren …</translation>
    </message>
    <message>
        <source>Other Map of This Page...</source>
        <translation>Andere Imagemap dieser Seite …</translation>
    </message>
</context>
<context>
    <name>TCommands</name>
    <message>
        <source>Paste Region</source>
        <translation>Bereich einfügen</translation>
    </message>
    <message numerus="yes">
        <source>Paste %n Regions</source>
        <translation>
            <numerusform>%n Bereich einfügen</numerusform>
            <numerusform>%n Bereiche einfügen</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the pasted regions...</source>
        <translation>Eingefügte Bereiche werden gelesen ...</translation>
    </message>
    <message>
        <source>Reading the pasted HTML...</source>
        <translation>Eingefügtes HTML wird gelesen ...</translation>
    </message>
    <message>
        <source>Talvex Map File (*.lwm)</source>
        <translation>Talvex-Imagemap-Datei (*.lwm)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save Image Map File</source>
        <translation>Imagemap-Datei speichern</translation>
    </message>
    <message>
        <source>Open Image Map</source>
        <translation>Imagemap öffnen</translation>
    </message>
    <message>
        <source>Image Map</source>
        <translation>Imagemap</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has been modified, save?</source>
        <translation>„%1“ wurde geändert. Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Import HTML Map</source>
        <translation>Imagemap aus HTML importieren</translation>
    </message>
    <message>
        <source>Reading the page...</source>
        <translation>Seite wird gelesen ...</translation>
    </message>
    <message>
        <source>Importing the map...</source>
        <translation>Imagemap wird importiert ...</translation>
    </message>
    <message>
        <source>1 area</source>
        <translation>1 Bereich</translation>
    </message>
    <message numerus="yes">
        <source>%n areas</source>
        <translation>
            <numerusform>%n Bereich</numerusform>
            <numerusform>%n Bereiche</numerusform>
        </translation>
    </message>
    <message>
        <source>without a picture</source>
        <translation>ohne Bild</translation>
    </message>
    <message>
        <source>on %1</source>
        <translation>auf %1</translation>
    </message>
    <message>
        <source>The map was imported with these changes:
</source>
        <translation>Die Imagemap wurde mit diesen Änderungen importiert:
</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>The map&apos;s picture cannot be shown; its regions are drawn on a plain canvas.</source>
        <translation>Das Bild der Imagemap kann nicht angezeigt werden; ihre Bereiche werden auf einer leeren Fläche gezeichnet.</translation>
    </message>
    <message>
        <source>Reading the picture...</source>
        <translation>Bild wird gelesen ...</translation>
    </message>
    <message>
        <source>The picture of this map cannot be shown:
%1

Do you want to locate it?</source>
        <translation>Das Bild dieser Imagemap kann nicht angezeigt werden:
%1

Möchten Sie selbst angeben, wo es liegt?</translation>
    </message>
    <message>
        <source>Locate the Map&apos;s Picture</source>
        <translation>Bild der Imagemap suchen</translation>
    </message>
    <message>
        <source>About Talvex Linkweave</source>
        <translation>Über Talvex Linkweave</translation>
    </message>
    <message>
        <source>&lt;b&gt;Talvex Linkweave&lt;/b&gt;&lt;br&gt;Version %1&lt;br&gt;&lt;br&gt;An editor for client-side HTML image maps.</source>
        <translation>&lt;b&gt;Talvex Linkweave&lt;/b&gt;&lt;br&gt;Version %1&lt;br&gt;&lt;br&gt;Ein Editor für clientseitige HTML-Imagemaps.</translation>
    </message>
    <message>
        <source>There is No Map Elements in this Image Map</source>
        <translation>Diese Imagemap enthält keine Bereiche.</translation>
    </message>
    <message>
        <source>This map names no picture file, so the preview shows no picture.</source>
        <translation>Diese Imagemap nennt keine Bilddatei, daher zeigt die Vorschau kein Bild.</translation>
    </message>
    <message>
        <source>Are You Sure You want to Delete the Map Element?</source>
        <translation>Möchten Sie den Bereich wirklich löschen?</translation>
    </message>
    <message numerus="yes">
        <source>This page holds %n image maps. Which one?</source>
        <translation>
            <numerusform>Diese Seite enthält %n Imagemap. Welche?</numerusform>
            <numerusform>Diese Seite enthält %n Imagemaps. Welche davon?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are You Sure You want to Delete the %n Map Elements?</source>
        <translation>
            <numerusform>Möchten Sie wirklich %n Bereich löschen?</numerusform>
            <numerusform>Möchten Sie die %n Bereiche wirklich löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the pasted map...</source>
        <translation>Eingefügte Imagemap wird gelesen …</translation>
    </message>
    <message>
        <source>1 region</source>
        <translation>1 Bereich</translation>
    </message>
    <message numerus="yes">
        <source>%n regions</source>
        <translation>
            <numerusform>%n Bereich</numerusform>
            <numerusform>%n Bereiche</numerusform>
        </translation>
    </message>
    <message>
        <source>1 region left out: the map holds no more.</source>
        <translation>1 Bereich ausgelassen: Die Imagemap fasst nicht mehr.</translation>
    </message>
    <message numerus="yes">
        <source>%n regions left out: the map holds no more.</source>
        <translation>
            <numerusform>%n Bereich ausgelassen: Die Imagemap fasst nicht mehr.</numerusform>
            <numerusform>%n Bereiche ausgelassen: Die Imagemap fasst nicht mehr.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wiki and Map Files (*.wiki *.txt *.map)</source>
        <translation>Wiki- und Map-Dateien (*.wiki *.txt *.map)</translation>
    </message>
    <message>
        <source>HTML Pages (*.html *.htm *.xhtml *.shtml)</source>
        <translation>HTML-Seiten (*.html *.htm *.xhtml *.shtml)</translation>
    </message>
    <message>
        <source>Maps and Pages (*.lwm *.html *.htm *.xhtml *.shtml *.wiki *.txt *.map)</source>
        <translation>Imagemaps und Seiten (*.lwm *.html *.htm *.xhtml *.shtml *.wiki *.txt *.map)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Nach %1 exportiert</translation>
    </message>
    <message>
        <source>The map was exported with these changes:
</source>
        <translation>Die Imagemap wurde mit diesen Änderungen exportiert:
</translation>
    </message>
    <message>
        <source>Reading the map...</source>
        <translation>Imagemap wird gelesen …</translation>
    </message>
    <message>
        <source>%1 holds no other image map.</source>
        <translation>%1 enthält keine andere Imagemap.</translation>
    </message>
    <message>
        <source>Other Map of This Page</source>
        <translation>Andere Imagemap dieser Seite</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was opened.

Overwrite it with this map in the page as it was opened, reload it and lose the changes made here, or cancel?</source>
        <translation>%1 wurde seit dem Öffnen auf der Festplatte geändert.

Mit dieser Imagemap in der Seite, wie sie geöffnet wurde, überschreiben, neu laden und die hier gemachten Änderungen verwerfen, oder abbrechen?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Writing the page...</source>
        <translation>Seite wird geschrieben …</translation>
    </message>
    <message>
        <source>

Do you want to save the map as a map file?</source>
        <translation>

Möchten Sie die Imagemap als Imagemap-Datei speichern?</translation>
    </message>
    <message>
        <source>The page had no image map named &quot;%1&quot;; the picture and the map went in before its &lt;/body&gt;.</source>
        <translation>Die Seite hatte keine Imagemap namens „%1“; Bild und Imagemap wurden vor ihrem &lt;/body&gt; eingefügt.</translation>
    </message>
    <message>
        <source>SVG Drawings (*.svg)</source>
        <translation>SVG-Zeichnungen (*.svg)</translation>
    </message>
    <message>
        <source>Import Regions from SVG</source>
        <translation>Bereiche aus SVG importieren</translation>
    </message>
    <message>
        <source>Reading the drawing...</source>
        <translation>Zeichnung wird gelesen …</translation>
    </message>
    <message>
        <source>Import %1 from SVG</source>
        <translation>%1 aus SVG importieren</translation>
    </message>
    <message>
        <source>Trace All Regions (%1)</source>
        <translation>Alle Bereiche nachzeichnen (%1)</translation>
    </message>
</context>
<context>
    <name>TCoordinateTable</name>
    <message>
        <source>Left, top</source>
        <translation>Links, oben</translation>
    </message>
    <message>
        <source>Width, height</source>
        <translation>Breite, Höhe</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Mittelpunkt</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Corner %1</source>
        <translation>Eckpunkt %1</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Centre X</source>
        <translation>Mittelpunkt X</translation>
    </message>
    <message>
        <source>Centre Y</source>
        <translation>Mittelpunkt Y</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3</source>
        <translation>„%1“ muss eine ganze Zahl von %2 bis %3 sein</translation>
    </message>
    <message>
        <source>The region would reach beyond the coordinates a map holds</source>
        <translation>Der Bereich würde über die Koordinaten hinausreichen, die eine Imagemap fasst</translation>
    </message>
</context>
<context>
    <name>TDisplayOptions</name>
    <message>
        <source>Scale &amp;with the picture</source>
        <translation>&amp;Mit dem Bild skalieren</translation>
    </message>
    <message>
        <source>Modern pages keep the regions on the picture at any displayed size</source>
        <translation>Moderne Seiten halten die Bereiche bei jeder angezeigten Größe auf dem Bild</translation>
    </message>
    <message>
        <source>&amp;Highlight regions</source>
        <translation>Bereiche &amp;hervorheben</translation>
    </message>
    <message>
        <source>Pages outline a region on hover and keyboard focus</source>
        <translation>Seiten umranden einen Bereich, wenn die Maus darüber ist oder er den Tastaturfokus hat</translation>
    </message>
    <message>
        <source>Highlight &amp;Colour...</source>
        <translation>Hervorhebungs&amp;farbe …</translation>
    </message>
    <message>
        <source>Fill &amp;Opacity</source>
        <translation>Füll&amp;deckkraft</translation>
    </message>
    <message>
        <source>Highlight Colour</source>
        <translation>Hervorhebungsfarbe</translation>
    </message>
</context>
<context>
    <name>TElementDialog</name>
    <message>
        <source>Map Element Information</source>
        <translation>Eigenschaften des Bereichs</translation>
    </message>
    <message>
        <source>&amp;No link</source>
        <translation>&amp;Kein Link</translation>
    </message>
    <message>
        <source>An area that links nowhere and covers what lies below it</source>
        <translation>Ein Bereich ohne Link, der verdeckt, was unter ihm liegt</translation>
    </message>
    <message>
        <source>Please Enter the URL for This Link</source>
        <translation>Bitte geben Sie die URL für diesen Link ein:</translation>
    </message>
    <message>
        <source>What is the Target Frame for the Link?</source>
        <translation>In welchem Zielframe soll der Link geöffnet werden?</translation>
    </message>
    <message>
        <source>What Would You Like Displayed When the Mouse is Over the Link?</source>
        <translation>Was soll angezeigt werden, wenn sich die Maus über dem Link befindet?</translation>
    </message>
    <message>
        <source>What Pop-Up Text would you like?</source>
        <translation>Welcher Popup-Text soll angezeigt werden?</translation>
    </message>
    <message>
        <source>Coordinates in picture pixels</source>
        <translation>Koordinaten in Bildpixeln</translation>
    </message>
    <message>
        <source>You Must Specify a Link</source>
        <translation>Sie müssen einen Link angeben.</translation>
    </message>
    <message>
        <source>Other attributes of the area</source>
        <translation>Weitere Attribute des Bereichs</translation>
    </message>
</context>
<context>
    <name>TElementList</name>
    <message>
        <source>(no link)</source>
        <translation>(kein Link)</translation>
    </message>
    <message>
        <source>Map elements</source>
        <translation>Bereiche der Imagemap</translation>
    </message>
</context>
<context>
    <name>TElementRows</name>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Target Frame</source>
        <translation>Zielframe</translation>
    </message>
    <message>
        <source>OnMouseOver</source>
        <translation>OnMouseOver</translation>
    </message>
    <message>
        <source>ALT</source>
        <translation>ALT</translation>
    </message>
</context>
<context>
    <name>TExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>&amp;Format</source>
        <translation>&amp;Format</translation>
    </message>
    <message>
        <source>&amp;Wiki address (links under it become wiki links)</source>
        <translation>&amp;Wiki-Adresse (Links darunter werden zu Wiki-Links)</translation>
    </message>
</context>
<context>
    <name>TExportFormat</name>
    <message>
        <source>HTML page, classic</source>
        <translation>HTML-Seite, klassisch</translation>
    </message>
    <message>
        <source>HTML page, modern</source>
        <translation>HTML-Seite, modern</translation>
    </message>
    <message>
        <source>HTML page, SVG</source>
        <translation>HTML-Seite, SVG</translation>
    </message>
    <message>
        <source>MediaWiki image map</source>
        <translation>MediaWiki-Imagemap</translation>
    </message>
    <message>
        <source>NCSA map file</source>
        <translation>NCSA-Map-Datei</translation>
    </message>
    <message>
        <source>CERN map file</source>
        <translation>CERN-Map-Datei</translation>
    </message>
</context>
<context>
    <name>TFinding</name>
    <message>
        <source>Its rectangle has no width or no height; a browser never follows it.</source>
        <translation>Sein Rechteck hat keine Breite oder keine Höhe; ein Browser folgt ihm nie.</translation>
    </message>
    <message>
        <source>Its circle has a radius of 0; a browser never follows it.</source>
        <translation>Sein Kreis hat den Radius 0; ein Browser folgt ihm nie.</translation>
    </message>
    <message>
        <source>Its polygon has fewer than 3 distinct corners; a browser never follows it.</source>
        <translation>Sein Polygon hat weniger als 3 verschiedene Ecken; ein Browser folgt ihm nie.</translation>
    </message>
    <message>
        <source>Its link holds the control character %1, which no page may hold; the page leaves it out.</source>
        <translation>Sein Link enthält das Steuerzeichen %1, das keine Seite enthalten darf; die Seite lässt es weg.</translation>
    </message>
    <message>
        <source>Its link holds a double quote, which ends its attribute early.</source>
        <translation>Sein Link enthält ein doppeltes Anführungszeichen, das sein Attribut vorzeitig beendet.</translation>
    </message>
    <message>
        <source>Its target frame holds the control character %1, which no page may hold; the page leaves it out.</source>
        <translation>Sein Zielframe enthält das Steuerzeichen %1, das keine Seite enthalten darf; die Seite lässt es weg.</translation>
    </message>
    <message>
        <source>Its target frame holds a double quote, which ends its attribute early.</source>
        <translation>Sein Zielframe enthält ein doppeltes Anführungszeichen, das sein Attribut vorzeitig beendet.</translation>
    </message>
    <message>
        <source>Its ALT text holds the control character %1, which no page may hold; the page leaves it out.</source>
        <translation>Sein ALT-Text enthält das Steuerzeichen %1, das keine Seite enthalten darf; die Seite lässt es weg.</translation>
    </message>
    <message>
        <source>Its ALT text holds a double quote, which ends its attribute early.</source>
        <translation>Sein ALT-Text enthält ein doppeltes Anführungszeichen, das sein Attribut vorzeitig beendet.</translation>
    </message>
    <message>
        <source>Its mouse-over text holds the control character %1, which no page may hold; the page leaves it out.</source>
        <translation>Sein Mouseover-Text enthält das Steuerzeichen %1, das keine Seite enthalten darf; die Seite lässt es weg.</translation>
    </message>
    <message>
        <source>Its mouse-over text holds a double quote, which ends its attribute early.</source>
        <translation>Sein Mouseover-Text enthält ein doppeltes Anführungszeichen, das sein Attribut vorzeitig beendet.</translation>
    </message>
    <message>
        <source>Its name holds the control character %1, which no page may hold; the page leaves it out.</source>
        <translation>Ihr Name enthält das Steuerzeichen %1, das keine Seite enthalten darf; die Seite lässt es weg.</translation>
    </message>
    <message>
        <source>Its name holds a double quote, which ends its attribute early.</source>
        <translation>Ihr Name enthält ein doppeltes Anführungszeichen, das sein Attribut vorzeitig beendet.</translation>
    </message>
    <message>
        <source>Its picture path holds the control character %1, which no page may hold; the page leaves it out.</source>
        <translation>Ihr Bildpfad enthält das Steuerzeichen %1, das keine Seite enthalten darf; die Seite lässt es weg.</translation>
    </message>
    <message>
        <source>Its picture path holds a double quote, which ends its attribute early.</source>
        <translation>Ihr Bildpfad enthält ein doppeltes Anführungszeichen, das sein Attribut vorzeitig beendet.</translation>
    </message>
    <message>
        <source>Its default link holds the control character %1, which no page may hold; the page leaves it out.</source>
        <translation>Ihr Standard-Link enthält das Steuerzeichen %1, das keine Seite enthalten darf; die Seite lässt es weg.</translation>
    </message>
    <message>
        <source>Its default link holds a double quote, which ends its attribute early.</source>
        <translation>Ihr Standard-Link enthält ein doppeltes Anführungszeichen, das sein Attribut vorzeitig beendet.</translation>
    </message>
    <message>
        <source>Its picture description holds the control character %1, which no page may hold; the page leaves it out.</source>
        <translation>Ihre Bildbeschreibung enthält das Steuerzeichen %1, das keine Seite enthalten darf; die Seite lässt es weg.</translation>
    </message>
    <message>
        <source>Its picture description holds a double quote, which ends its attribute early.</source>
        <translation>Ihre Bildbeschreibung enthält ein doppeltes Anführungszeichen, das ihr Attribut vorzeitig beendet.</translation>
    </message>
    <message>
        <source>Its mouse-over text holds an apostrophe, which ends the status-bar script early.</source>
        <translation>Sein Mouseover-Text enthält einen Apostroph, der das Statusleisten-Skript vorzeitig beendet.</translation>
    </message>
    <message>
        <source>The picture cannot be read, so its size cannot be written and the regions are not checked against it.</source>
        <translation>Das Bild kann nicht gelesen werden; seine Größe kann daher nicht geschrieben werden, und die Bereiche werden nicht am Bild geprüft.</translation>
    </message>
    <message>
        <source>The picture has no description; give it one in Map Properties.</source>
        <translation>Das Bild hat keine Beschreibung; geben Sie ihm eine in den Eigenschaften der Imagemap.</translation>
    </message>
    <message>
        <source>The page language &quot;%1&quot; is not a well-formed BCP 47 language tag, so browsers and screen readers cannot use it; correct it in Map Properties (en, pt-BR, zh-Hant-TW).</source>
        <translation>Die Seitensprache „%1“ ist kein wohlgeformtes BCP-47-Sprach-Tag, daher können Browser und Bildschirmleser sie nicht nutzen; korrigieren Sie sie in den Eigenschaften der Imagemap (de, pt-BR, zh-Hant-TW).</translation>
    </message>
    <message>
        <source>1 region has a mouse-over text, which goes to the status bar, and current browsers ignore that; the modern style shows it as a tooltip.</source>
        <translation>1 Bereich hat einen Mouseover-Text, der in die Statusleiste geht, was aktuelle Browser ignorieren; der moderne Stil zeigt ihn als Tooltip.</translation>
    </message>
    <message numerus="yes">
        <source>%n regions have a mouse-over text, which goes to the status bar, and current browsers ignore that; the modern style shows it as a tooltip.</source>
        <translation>
            <numerusform>%n Bereich hat einen Mouseover-Text, der in die Statusleiste geht, was aktuelle Browser ignorieren; der moderne Stil zeigt ihn als Tooltip.</numerusform>
            <numerusform>%n Bereiche haben einen Mouseover-Text, der in die Statusleiste geht, was aktuelle Browser ignorieren; der moderne Stil zeigt ihn als Tooltip.</numerusform>
        </translation>
    </message>
    <message>
        <source>The map scales with the picture, but the picture&apos;s size cannot be read, so its img has no width and height: the page moves as the picture loads, and the regions follow it only once it has.</source>
        <translation>Die Imagemap skaliert mit dem Bild, aber die Größe des Bildes kann nicht gelesen werden, daher hat sein img keine Breite und Höhe: Die Seite verschiebt sich, während das Bild lädt, und die Bereiche folgen ihm erst danach.</translation>
    </message>
    <message>
        <source>The map scales with the picture, but the picture cannot be found, so a page has no picture for the regions to follow.</source>
        <translation>Die Imagemap skaliert mit dem Bild, aber das Bild wird nicht gefunden; eine Seite hat daher kein Bild, dem die Bereiche folgen können.</translation>
    </message>
    <message>
        <source>It lies wholly outside the picture.</source>
        <translation>Er liegt ganz außerhalb des Bildes.</translation>
    </message>
    <message>
        <source>Earlier regions cover it entirely, so a browser never follows it.</source>
        <translation>Frühere Bereiche verdecken ihn ganz, daher folgt ein Browser ihm nie.</translation>
    </message>
    <message>
        <source>It has no ALT text, which screen readers need.</source>
        <translation>Er hat keinen ALT-Text, den Bildschirmleser brauchen.</translation>
    </message>
    <message>
        <source>Its link is empty.</source>
        <translation>Sein Link ist leer.</translation>
    </message>
</context>
<context>
    <name>TFindingCode</name>
    <message>
        <source>breaks-markup</source>
        <translation>bricht das Markup</translation>
    </message>
    <message>
        <source>picture-missing</source>
        <translation>Bild fehlt</translation>
    </message>
    <message>
        <source>missing-picture-alt</source>
        <translation>Bildbeschreibung fehlt</translation>
    </message>
    <message>
        <source>bad-language</source>
        <translation>Sprach-Tag fehlerhaft</translation>
    </message>
    <message>
        <source>status-script</source>
        <translation>Statusleisten-Skript</translation>
    </message>
    <message>
        <source>responsive-no-size</source>
        <translation>skalierbar ohne Größe</translation>
    </message>
    <message>
        <source>responsive-picture-missing</source>
        <translation>skalierbar ohne Bild</translation>
    </message>
    <message>
        <source>empty-shape</source>
        <translation>Form leer</translation>
    </message>
    <message>
        <source>outside-picture</source>
        <translation>außerhalb des Bildes</translation>
    </message>
    <message>
        <source>unreachable</source>
        <translation>unerreichbar</translation>
    </message>
    <message>
        <source>missing-alt</source>
        <translation>ALT-Text fehlt</translation>
    </message>
    <message>
        <source>empty-link</source>
        <translation>Link leer</translation>
    </message>
</context>
<context>
    <name>TFormDialog</name>
    <message>
        <source>Choose the picture with the button on the right</source>
        <translation>Bild über die Schaltfläche rechts auswählen</translation>
    </message>
    <message>
        <source>Choose the Picture</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TGenerateWindow</name>
    <message>
        <source>Generated Image Map</source>
        <translation>Generierte Imagemap</translation>
    </message>
    <message>
        <source>Generated HTML</source>
        <translation>Generiertes HTML</translation>
    </message>
    <message>
        <source>Copy To Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Your Image Map has been Copied to the Clipboard</source>
        <translation>Die Imagemap wurde in die Zwischenablage kopiert.</translation>
    </message>
    <message>
        <source>MediaWiki image map</source>
        <translation>MediaWiki-Imagemap</translation>
    </message>
    <message>
        <source>H&amp;TML</source>
        <translation>H&amp;TML</translation>
    </message>
    <message>
        <source>Me&amp;diaWiki</source>
        <translation>Me&amp;diaWiki</translation>
    </message>
    <message>
        <source>&amp;Style:</source>
        <translation>&amp;Stil:</translation>
    </message>
    <message>
        <source>Script in a s&amp;eparate file</source>
        <translation>Skript in &amp;eigener Datei</translation>
    </message>
    <message>
        <source>For sites whose Content Security Policy forbids inline script</source>
        <translation>Für Websites, deren Content Security Policy eingebettete Skripte verbietet</translation>
    </message>
    <message>
        <source>Script file name</source>
        <translation>Name der Skriptdatei</translation>
    </message>
    <message>
        <source>Save Sc&amp;ript...</source>
        <translation>Sk&amp;ript speichern …</translation>
    </message>
    <message>
        <source>Save Script</source>
        <translation>Skript speichern</translation>
    </message>
    <message>
        <source>JavaScript (*.js);;All Files (*)</source>
        <translation>JavaScript (*.js);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>THtmlHelpGateway</name>
    <message>
        <source>Linkweave Help</source>
        <translation>Linkweave-Hilfe (nur auf Englisch)</translation>
    </message>
</context>
<context>
    <name>TImageMap</name>
    <message>
        <source>This map has polygons of more than 199 corners. Older versions of Linkweave open them simplified to 199, and the HTML they write follows the simplified outlines.</source>
        <translation>Diese Imagemap enthält Polygone mit mehr als 199 Eckpunkten. Ältere Versionen von Linkweave öffnen sie auf 199 Eckpunkte vereinfacht, und das HTML, das sie schreiben, folgt den vereinfachten Umrissen.</translation>
    </message>
    <message>
        <source>A map holds at most 10,000 regions.</source>
        <translation>Eine Imagemap fasst höchstens 10.000 Bereiche.</translation>
    </message>
    <message>
        <source>A polygon holds at most 10,000 corners, and a map 1,000,000 in all.</source>
        <translation>Ein Polygon fasst höchstens 10.000 Eckpunkte, eine Imagemap insgesamt 1.000.000.</translation>
    </message>
    <message>
        <source>This map has more than 100 regions. Older versions of Linkweave open only its first 100, and the HTML they write links those alone.</source>
        <translation>Diese Imagemap enthält mehr als 100 Bereiche. Ältere Versionen von Linkweave öffnen nur die ersten 100, und das HTML, das sie schreiben, verlinkt nur diese.</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Recent &amp;Maps</source>
        <translation>&amp;Zuletzt verwendete Imagemaps</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Image Map</source>
        <translation>&amp;Imagemap</translation>
    </message>
    <message>
        <source>&amp;Arrange</source>
        <translation>An&amp;ordnen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Trace tolerance</source>
        <translation>Toleranz beim Nachzeichnen</translation>
    </message>
    <message>
        <source>Trace tolerance: how far a colour may differ from the clicked one (0 to 255) and still belong to the traced region</source>
        <translation>Toleranz beim Nachzeichnen: wie stark eine Farbe von der angeklickten abweichen darf (0 bis 255) und trotzdem zum nachgezeichneten Bereich gehört</translation>
    </message>
    <message>
        <source>&amp;Checks Panel</source>
        <translation>Bedienfeld „&amp;Prüfungen“</translation>
    </message>
    <message>
        <source>Grid Spacing</source>
        <translation>Rasterabstand</translation>
    </message>
    <message>
        <source>Grid spacing in picture pixels:</source>
        <translation>Rasterabstand in Bildpixeln:</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>The oldest step of the history can no longer be undone: it holds at most %1 MB.</source>
        <translation>Der älteste Schritt im Verlauf kann nicht mehr rückgängig gemacht werden: Der Verlauf fasst höchstens %1 MB.</translation>
    </message>
    <message numerus="yes">
        <source>The %n oldest steps of the history can no longer be undone: it holds at most %1 MB.</source>
        <translation>
            <numerusform>Der älteste Schritt im Verlauf (%n) kann nicht mehr rückgängig gemacht werden: Der Verlauf fasst höchstens %1 MB.</numerusform>
            <numerusform>Die %n ältesten Schritte im Verlauf können nicht mehr rückgängig gemacht werden: Der Verlauf fasst höchstens %1 MB.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMapEditor</name>
    <message>
        <source> (default)</source>
        <translation> (Standard)</translation>
    </message>
</context>
<context>
    <name>TMapEditorDocument</name>
    <message>
        <source>Draw Region %1</source>
        <translation>Bereich %1 zeichnen</translation>
    </message>
</context>
<context>
    <name>TMapPropertiesDialog</name>
    <message>
        <source>Map Properties</source>
        <translation>Eigenschaften der Imagemap</translation>
    </message>
    <message>
        <source>Image Map &amp;Name</source>
        <translation>&amp;Name der Imagemap</translation>
    </message>
    <message>
        <source>&amp;Default URL</source>
        <translation>Standard-&amp;URL</translation>
    </message>
    <message>
        <source>Picture &amp;Description (its alt text in modern and SVG pages)</source>
        <translation>Bildbeschreibun&amp;g (Alternativtext des Bildes in modernen und SVG-Seiten)</translation>
    </message>
    <message>
        <source>Page &amp;Language (a tag such as en or pt-BR)</source>
        <translation>&amp;Sprache der Seite (ein Kürzel wie de oder pt-BR)</translation>
    </message>
    <message>
        <source>the system&apos;s: %1</source>
        <translation>Systemsprache: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a well-formed BCP 47 language tag; give one such as en, pt-BR or zh-Hant-TW, or leave the field empty for the system&apos;s language</source>
        <translation>„%1“ ist kein gültiges Sprachkürzel nach BCP 47. Geben Sie eines wie de, pt-BR oder zh-Hant-TW an oder lassen Sie das Feld leer, um die Sprache des Systems zu verwenden.</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>&amp;Bild</translation>
    </message>
    <message>
        <source>Modern and SVG Pages</source>
        <translation>Moderne und SVG-Seiten</translation>
    </message>
</context>
<context>
    <name>TMessageBox</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>%1 - Talvex Linkweave</source>
        <translation>%1 – Talvex Linkweave</translation>
    </message>
</context>
<context>
    <name>TNewMapDialog</name>
    <message>
        <source>New Image Map</source>
        <translation>Neue Imagemap</translation>
    </message>
    <message>
        <source>Graphic File for Image Map</source>
        <translation>Grafikdatei für die Imagemap</translation>
    </message>
    <message>
        <source>Image Map Name</source>
        <translation>Name der Imagemap</translation>
    </message>
    <message>
        <source>Default URL for Image Map</source>
        <translation>Standard-URL der Imagemap</translation>
    </message>
    <message>
        <source>The picture&apos;s path is longer than the %1 bytes a map holds; choose a picture in a folder with a shorter path</source>
        <translation>Der Pfad des Bildes ist länger als die %1 Bytes, die eine Imagemap fasst. Wählen Sie ein Bild in einem Ordner mit kürzerem Pfad.</translation>
    </message>
    <message>
        <source>You need to Select a Graphics File and a Map Name</source>
        <translation>Wählen Sie eine Grafikdatei aus und geben Sie einen Namen für die Imagemap ein.</translation>
    </message>
    <message>
        <source>Web Graphics Files|*.gif;*.jpg;*.jpeg;*.jfif;*.png;*.webp;*.avif;*.svg|GIF Graphics|*.gif|JPEG Graphics|*.jpg;*.jpeg;*.jfif|PNG Graphics|*.png|WebP Graphics|*.webp|AVIF Graphics|*.avif|SVG Drawings|*.svg|All Files|*.*</source>
        <translation>Web-Grafikdateien|*.gif;*.jpg;*.jpeg;*.jfif;*.png;*.webp;*.avif;*.svg|GIF-Grafiken|*.gif|JPEG-Grafiken|*.jpg;*.jpeg;*.jfif|PNG-Grafiken|*.png|WebP-Grafiken|*.webp|AVIF-Grafiken|*.avif|SVG-Zeichnungen|*.svg|Alle Dateien|*.*</translation>
    </message>
</context>
<context>
    <name>TOpenPictureDialog</name>
    <message>
        <source>Select Web Graphics File</source>
        <translation>Web-Grafikdatei auswählen</translation>
    </message>
</context>
<context>
    <name>TOutputChoice</name>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Modern</translation>
    </message>
    <message>
        <source>Output style: classic HTML as earlier versions wrote it, modern HTML5 with alt texts and tooltips, or an SVG that scales with the page</source>
        <translation>Ausgabestil: klassisches HTML wie in früheren Versionen, modernes HTML5 mit Alternativtexten und Kurzinfos oder ein SVG, das mit der Seite skaliert</translation>
    </message>
</context>
<context>
    <name>TPictureAccessible</name>
    <message>
        <source>rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>polygon</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>region</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Region %1 of %2, %3, %4</source>
        <translation>Bereich %1 von %2, %3, %4</translation>
    </message>
</context>
<context>
    <name>TPictureView</name>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>The picture with the map&apos;s regions</source>
        <translation>Das Bild mit den Bereichen der Imagemap</translation>
    </message>
</context>
<context>
    <name>TRemembered</name>
    <message>
        <source>Linkweave speaks %1 from its next start.</source>
        <translation>Linkweave spricht ab dem nächsten Start %1.</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Systemsprache</translation>
    </message>
</context>
<context>
    <name>TSelectTool</name>
    <message>
        <source>Click on the picture first: the region below is taken at that spot.</source>
        <translation>Klicken Sie zuerst auf das Bild: Der darunterliegende Bereich wird an dieser Stelle gesucht.</translation>
    </message>
    <message>
        <source>No region lies at the spot last clicked.</source>
        <translation>An der zuletzt angeklickten Stelle liegt kein Bereich.</translation>
    </message>
    <message>
        <source>Add Corner to Region %1</source>
        <translation>Eckpunkt zu Bereich %1 hinzufügen</translation>
    </message>
    <message>
        <source>Reshape Region %1</source>
        <translation>Bereich %1 umformen</translation>
    </message>
    <message>
        <source>A polygon keeps at least 3 corners.</source>
        <translation>Ein Polygon behält mindestens 3 Eckpunkte.</translation>
    </message>
    <message>
        <source>Remove Corner of Region %1</source>
        <translation>Eckpunkt von Bereich %1 entfernen</translation>
    </message>
    <message>
        <source>Handle %1 of %2 of region %3: the arrow keys move it, Escape lets it go.</source>
        <translation>Anfasser %1 von %2 an Bereich %3: Die Pfeiltasten verschieben ihn, Esc lässt ihn los.</translation>
    </message>
</context>
<context>
    <name>TSplashScreen</name>
    <message>
        <source>Welcome to ...</source>
        <translation>Willkommen bei ...</translation>
    </message>
</context>
<context>
    <name>TTraceAllDialog</name>
    <message>
        <source>Trace All Regions</source>
        <translation>Alle Bereiche nachzeichnen</translation>
    </message>
    <message>
        <source>How far a colour may differ within one area (0 to 255)</source>
        <translation>Wie stark eine Farbe innerhalb einer Fläche abweichen darf (0 bis 255)</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> Pixel</translation>
    </message>
    <message>
        <source>&amp;Smallest area:</source>
        <translation>&amp;Kleinste Fläche:</translation>
    </message>
    <message>
        <source>&amp;Most of the border</source>
        <translation>&amp;Häufigste Randfarbe</translation>
    </message>
    <message>
        <source>Leave out areas that touch the &amp;border</source>
        <translation>Flächen am &amp;Rand auslassen</translation>
    </message>
    <message>
        <source>Only inside the selection &amp;band</source>
        <translation>Nur innerhalb des &amp;Auswahlrechtecks</translation>
    </message>
    <message>
        <source>%1 too small</source>
        <translation>%1 zu klein</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 Linie</translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n Linie</numerusform>
            <numerusform>%n Linien</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at the border</source>
        <translation>%1 am Rand</translation>
    </message>
    <message>
        <source>%1 beyond the map&apos;s capacity</source>
        <translation>%1 über die Kapazität der Imagemap hinaus</translation>
    </message>
    <message>
        <source>1 region</source>
        <translation>1 Bereich</translation>
    </message>
    <message numerus="yes">
        <source>%n regions</source>
        <translation>
            <numerusform>%n Bereich</numerusform>
            <numerusform>%n Bereiche</numerusform>
        </translation>
    </message>
    <message>
        <source> (left out: %1)</source>
        <translation> (ausgelassen: %1)</translation>
    </message>
    <message>
        <source>Click to take the colour here as the background</source>
        <translation>Klicken, um die Farbe an dieser Stelle als Hintergrund zu übernehmen</translation>
    </message>
    <message>
        <source>&amp;Tolerance:</source>
        <translation>&amp;Toleranz:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Hintergrund:</translation>
    </message>
    <message>
        <source>Tracing...</source>
        <translation>Wird nachgezeichnet …</translation>
    </message>
</context>
<context>
    <name>TTraceTool</name>
    <message>
        <source>Tracing the region...</source>
        <translation>Bereich wird nachgezeichnet ...</translation>
    </message>
</context>
<context>
    <name>TUrlOpener</name>
    <message>
        <source>No program on this computer could write the e-mail.</source>
        <translation>Kein Programm auf diesem Rechner konnte die E-Mail verfassen.</translation>
    </message>
    <message>
        <source>No program on this computer could open the page.</source>
        <translation>Kein Programm auf diesem Rechner konnte die Seite öffnen.</translation>
    </message>
    <message>
        <source>
The address is:

</source>
        <translation>
Die Adresse lautet:

</translation>
    </message>
    <message>
        <source>
Open it in your browser:

</source>
        <translation>
Öffnen Sie sie in Ihrem Browser:

</translation>
    </message>
    <message>
        <source>%1 ended with code %2</source>
        <translation>%1 wurde mit Code %2 beendet</translation>
    </message>
    <message>
        <source>%1 cannot be started</source>
        <translation>%1 kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
</context>
</TS>
