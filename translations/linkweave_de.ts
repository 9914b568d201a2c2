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
    <message>
        <source>%1 is a longer path than the 255 bytes a map holds</source>
        <translation>%1 ist ein längerer Pfad als die 255 Byte, die eine Imagemap fassen kann</translation>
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
    <message>
        <source>(several)</source>
        <translation>(mehrere)</translation>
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
    <message>
        <source>Region %1 was not checked for reachability: the map&apos;s outlines are too detailed to check it quickly.</source>
        <translation>Bereich %1 wurde nicht auf Erreichbarkeit geprüft: Die Umrisse der Imagemap sind zu detailliert, um ihn schnell zu prüfen.</translation>
    </message>
    <message>
        <source>Regions %1 to %2 were not checked for reachability: the map&apos;s outlines are too detailed to check them all quickly.</source>
        <translation>Die Bereiche %1 bis %2 wurden nicht auf Erreichbarkeit geprüft: Die Umrisse der Imagemap sind zu detailliert, um sie alle schnell zu prüfen.</translation>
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
    <message>
        <source>reach-unchecked</source>
        <translation>Erreichbarkeit ungeprüft</translation>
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
    <name>TMessage</name>
    <message>
        <source>The regions on the clipboard are too many to paste</source>
        <translation>Die Zwischenablage enthält zu viele Bereiche zum Einfügen</translation>
    </message>
    <message>
        <source>The clipboard</source>
        <translation>Die Zwischenablage</translation>
    </message>
    <message>
        <source>The clipboard holds no regions</source>
        <translation>Die Zwischenablage enthält keine Bereiche</translation>
    </message>
    <message>
        <source>The HTML on the clipboard is too long to paste</source>
        <translation>Das HTML in der Zwischenablage ist zu lang zum Einfügen</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 existiert nicht</translation>
    </message>
    <message>
        <source>%1 is an %2 picture, not a map file. To draw a map over it, use File &gt; New Image Map</source>
        <translation>%1 ist ein %2-Bild, keine Imagemap-Datei. Um eine Imagemap darauf zu zeichnen, verwenden Sie Datei &gt; Neue Imagemap</translation>
    </message>
    <message>
        <source>%1 is a %2 picture, not a map file. To draw a map over it, use File &gt; New Image Map</source>
        <translation>%1 ist ein %2-Bild, keine Imagemap-Datei. Um eine Imagemap darauf zu zeichnen, verwenden Sie Datei &gt; Neue Imagemap</translation>
    </message>
    <message>
        <source>The map names no picture</source>
        <translation>Die Imagemap nennt kein Bild</translation>
    </message>
    <message>
        <source>a map text</source>
        <translation>der Text einer Imagemap</translation>
    </message>
    <message>
        <source>a page</source>
        <translation>eine Seite</translation>
    </message>
    <message>
        <source>an SVG drawing</source>
        <translation>eine SVG-Zeichnung</translation>
    </message>
    <message>
        <source>Cannot create a preview folder in %1: %2</source>
        <translation>In %1 kann kein Ordner für die Vorschau angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2: %3</source>
        <translation>%1 kann nicht nach %2 kopiert werden: %3</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Fehler beim Schreiben</translation>
    </message>
    <message>
        <source>AVIF error: %1</source>
        <translation>AVIF-Fehler: %1</translation>
    </message>
    <message>
        <source>it is made of %1 AV1 tiles, more than the %2 that a picture of %3 x %4 pixels may have, one for each %5 pixels</source>
        <translation>es besteht aus %1 AV1-Kacheln, mehr als die %2, die ein Bild von %3 × %4 Pixeln haben darf, eine je %5 Pixel</translation>
    </message>
    <message>
        <source>AVIF error: %1; the frame is damaged or larger than the %2 x %3 pixels its header declares</source>
        <translation>AVIF-Fehler: %1; das Einzelbild ist beschädigt oder größer als die %2 × %3 Pixel, die sein Header angibt</translation>
    </message>
    <message>
        <source>its frame is %1 x %2 pixels where its header declares %3 x %4</source>
        <translation>sein Einzelbild ist %1 × %2 Pixel groß, sein Header gibt aber %3 × %4 an</translation>
    </message>
    <message>
        <source>GIF error %1</source>
        <translation>GIF-Fehler %1</translation>
    </message>
    <message>
        <source>Not enough memory for a picture of %1 x %2 pixels</source>
        <translation>Nicht genügend Speicher für ein Bild von %1 × %2 Pixeln</translation>
    </message>
    <message>
        <source>The picture was not read to its end</source>
        <translation>Das Bild wurde nicht bis zum Ende gelesen</translation>
    </message>
    <message>
        <source>JPEG error: the picture has more than %1 scans</source>
        <translation>JPEG-Fehler: Das Bild hat mehr als %1 Scans</translation>
    </message>
    <message>
        <source>JPEG error #%1: %2</source>
        <translation>JPEG-Fehler Nr. %1: %2</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>JPEG-Fehler Nr. %1</translation>
    </message>
    <message>
        <source>its EXIF directories nest more than %1 deep</source>
        <translation>seine EXIF-Verzeichnisse sind mehr als %1 Ebenen tief verschachtelt</translation>
    </message>
    <message>
        <source>its EXIF data points to one directory twice</source>
        <translation>seine EXIF-Daten verweisen zweimal auf dasselbe Verzeichnis</translation>
    </message>
    <message>
        <source>its EXIF data has more than %1 entries</source>
        <translation>seine EXIF-Daten haben mehr als %1 Einträge</translation>
    </message>
    <message>
        <source>%1 cannot be read as a %2 picture (%3)</source>
        <translation>%1 kann nicht als %2-Bild gelesen werden (%3)</translation>
    </message>
    <message>
        <source>%1 is no picture of a kind this editor reads (GIF, JPEG, PNG, WebP, AVIF or SVG)</source>
        <translation>%1 ist kein Bild in einem Format, das dieser Editor liest (GIF, JPEG, PNG, WebP, AVIF oder SVG)</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nicht genügend Speicher</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>a picture</source>
        <translation>ein Bild</translation>
    </message>
    <message>
        <source>%1 declares a picture of %2 x %3 pixels, larger than the 100 megapixels and 32,767 pixels a side this editor opens</source>
        <translation>%1 gibt ein Bild von %2 × %3 Pixeln an, größer als die 100 Megapixel und 32.767 Pixel je Seite, die dieser Editor öffnet</translation>
    </message>
    <message>
        <source>not an SVG drawing</source>
        <translation>keine SVG-Zeichnung</translation>
    </message>
    <message>
        <source>%1 cannot be read as an SVG picture (%2)</source>
        <translation>%1 kann nicht als SVG-Bild gelesen werden (%2)</translation>
    </message>
    <message>
        <source>%1 is an SVG picture of no size</source>
        <translation>%1 ist ein SVG-Bild ohne Größe</translation>
    </message>
    <message>
        <source>no region with clear edges here; lower or raise the tolerance</source>
        <translation>Hier gibt es keinen Bereich mit klaren Kanten; verringern oder erhöhen Sie die Toleranz</translation>
    </message>
    <message>
        <source>WebP error: %1</source>
        <translation>WebP-Fehler: %1</translation>
    </message>
    <message>
        <source>display.%1 is not true or false</source>
        <translation>display.%1 ist nicht true oder false</translation>
    </message>
    <message>
        <source>display.colour is not a colour such as &quot;#1a73e8&quot;</source>
        <translation>display.colour ist keine Farbe wie „#1a73e8“</translation>
    </message>
    <message>
        <source>display.opacity is not a whole number from 0 to 100</source>
        <translation>display.opacity ist keine ganze Zahl von 0 bis 100</translation>
    </message>
    <message>
        <source>display is not a JSON object</source>
        <translation>display ist kein JSON-Objekt</translation>
    </message>
    <message>
        <source>it has %1 other attributes, more than the %2 an element keeps</source>
        <translation>es sind %1 weitere Attribute, mehr als die %2, die ein Element behält</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no attribute name</source>
        <translation>„%1“ ist kein Attributname</translation>
    </message>
    <message>
        <source>it has the attribute &quot;%1&quot; twice</source>
        <translation>das Attribut „%1“ kommt zweimal vor</translation>
    </message>
    <message>
        <source>its attribute &quot;%1&quot; is longer than the %2 bytes an attribute keeps</source>
        <translation>das Attribut „%1“ ist länger als die %2 Bytes, die ein Attribut behält</translation>
    </message>
    <message>
        <source>%1 is not a text</source>
        <translation>%1 ist kein Text</translation>
    </message>
    <message>
        <source>noLink is not a list of regions</source>
        <translation>noLink ist keine Liste von Bereichen</translation>
    </message>
    <message>
        <source>noLink holds %1, which is no region after the one before</source>
        <translation>noLink enthält %1, das kein Bereich nach dem vorigen ist</translation>
    </message>
    <message>
        <source>an attribute list is no list</source>
        <translation>eine Attributliste ist keine Liste</translation>
    </message>
    <message>
        <source>an attribute is not [name, value]</source>
        <translation>ein Attribut hat nicht die Form [name, value]</translation>
    </message>
    <message>
        <source>attributes is not an object</source>
        <translation>attributes ist kein Objekt</translation>
    </message>
    <message>
        <source>attributes names &quot;%1&quot;, which is no region</source>
        <translation>attributes nennt „%1“, das kein Bereich ist</translation>
    </message>
    <message>
        <source>its extension block is damaged (%1) and was ignored</source>
        <translation>ihr Erweiterungsblock ist beschädigt (%1) und wurde ignoriert</translation>
    </message>
    <message>
        <source>its extension block is cut short and was ignored</source>
        <translation>ihr Erweiterungsblock ist abgeschnitten und wurde ignoriert</translation>
    </message>
    <message>
        <source>its extension block is of version %1, which this Linkweave does not know, and was ignored</source>
        <translation>ihr Erweiterungsblock hat die Version %1, die dieses Linkweave nicht kennt, und wurde ignoriert</translation>
    </message>
    <message>
        <source>it holds no JSON object</source>
        <translation>er enthält kein JSON-Objekt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>element %1</source>
        <translation>Bereich %1</translation>
    </message>
    <message>
        <source>element %1, point %2</source>
        <translation>Bereich %1, Punkt %2</translation>
    </message>
    <message>
        <source>shape must be &quot;rect&quot;, &quot;circle&quot;, &quot;poly&quot; or a whole number from 0 to 255</source>
        <translation>shape muss „rect“, „circle“, „poly“ oder eine ganze Zahl von 0 bis 255 sein</translation>
    </message>
    <message>
        <source>%1 must be a text</source>
        <translation>%1 muss ein Text sein</translation>
    </message>
    <message>
        <source>%1 holds the control character %2, which no page may hold</source>
        <translation>%1 enthält das Steuerzeichen %2, das keine Seite enthalten darf</translation>
    </message>
    <message>
        <source>%1 must be a whole number from -2147483648 to 2147483647</source>
        <translation>%1 muss eine ganze Zahl von -2147483648 bis 2147483647 sein</translation>
    </message>
    <message>
        <source>points must be a list of 1 to %1 points</source>
        <translation>points muss eine Liste von 1 bis %1 Punkten sein</translation>
    </message>
    <message>
        <source>a point must be [x, y]</source>
        <translation>ein Punkt muss die Form [x, y] haben</translation>
    </message>
    <message>
        <source>noLink must be true or false</source>
        <translation>noLink muss true oder false sein</translation>
    </message>
    <message>
        <source>%1 must be a list of [name, value]</source>
        <translation>%1 muss eine Liste von [name, value] sein</translation>
    </message>
    <message>
        <source>the document must be a JSON object</source>
        <translation>das Dokument muss ein JSON-Objekt sein</translation>
    </message>
    <message>
        <source>an element must be an object</source>
        <translation>ein Element muss ein Objekt sein</translation>
    </message>
    <message>
        <source>a region with noLink has no url</source>
        <translation>ein Bereich mit noLink hat keine url</translation>
    </message>
    <message>
        <source>elements must be a list of at most %1 elements</source>
        <translation>elements muss eine Liste von höchstens %1 Elementen sein</translation>
    </message>
    <message>
        <source>the polygons hold more than %1 corners in all</source>
        <translation>die Polygone haben zusammen mehr als %1 Eckpunkte</translation>
    </message>
    <message>
        <source>lang must be a language tag of letters, digits and hyphens, at most %1 of them</source>
        <translation>lang muss ein Sprach-Tag aus Buchstaben, Ziffern und Bindestrichen sein, höchstens %1 Zeichen lang</translation>
    </message>
    <message>
        <source>%1 nests its arrays and objects more than %2 deep, more than a document has.</source>
        <translation>%1 enthält Arrays und Objekte, die mehr als %2 Ebenen tief verschachtelt sind, tiefer als in einem Dokument.</translation>
    </message>
    <message>
        <source>%1 holds more than %2 objects, more than a document of %3 regions has.</source>
        <translation>%1 enthält mehr als %2 Objekte, mehr als ein Dokument mit %3 Bereichen hat.</translation>
    </message>
    <message>
        <source>%1 holds more than %2 lists, more than a document within the map&apos;s capacity has.</source>
        <translation>%1 enthält mehr als %2 Listen, mehr als ein Dokument im Rahmen der Kapazität einer Imagemap hat.</translation>
    </message>
    <message>
        <source>%1 is not valid JSON: %2</source>
        <translation>%1 ist kein gültiges JSON: %2</translation>
    </message>
    <message>
        <source>%1 is %2 characters long, more than its %3</source>
        <translation>%1 ist %2 Zeichen lang, mehr als die erlaubten %3</translation>
    </message>
    <message>
        <source>its last point is %1, outside 0 to %2</source>
        <translation>sein letzter Punkt ist %1, außerhalb von 0 bis %2</translation>
    </message>
    <message>
        <source>its URL</source>
        <translation>seine URL</translation>
    </message>
    <message>
        <source>its target frame</source>
        <translation>sein Zielframe</translation>
    </message>
    <message>
        <source>its ALT text</source>
        <translation>sein ALT-Text</translation>
    </message>
    <message>
        <source>its mouse-over text</source>
        <translation>sein Mouseover-Text</translation>
    </message>
    <message>
        <source>it counts %1 elements, outside 0 to %2</source>
        <translation>sie zählt %1 Bereiche, außerhalb von 0 bis %2</translation>
    </message>
    <message>
        <source>the picture path</source>
        <translation>der Bildpfad</translation>
    </message>
    <message>
        <source>the map name</source>
        <translation>der Name der Imagemap</translation>
    </message>
    <message>
        <source>the default URL</source>
        <translation>die Standard-URL</translation>
    </message>
    <message>
        <source>its regions end too soon</source>
        <translation>seine Bereiche enden zu früh</translation>
    </message>
    <message>
        <source>a number in its regions is too long</source>
        <translation>eine Zahl in seinen Bereichen ist zu lang</translation>
    </message>
    <message>
        <source>%1 of %2 bytes is longer than %3</source>
        <translation>%1 von %2 Bytes ist länger als %3</translation>
    </message>
    <message>
        <source>a coordinate is outside 32 bits</source>
        <translation>eine Koordinate liegt außerhalb von 32 Bit</translation>
    </message>
    <message>
        <source>it counts %1 regions after the record, more than %2</source>
        <translation>er zählt %1 Bereiche nach dem Datensatz, mehr als %2</translation>
    </message>
    <message>
        <source>a URL</source>
        <translation>eine URL</translation>
    </message>
    <message>
        <source>a target frame</source>
        <translation>ein Zielframe</translation>
    </message>
    <message>
        <source>an ALT text</source>
        <translation>ein ALT-Text</translation>
    </message>
    <message>
        <source>a mouse-over text</source>
        <translation>ein Mouseover-Text</translation>
    </message>
    <message>
        <source>a region has %1 points, outside 1 to %2</source>
        <translation>ein Bereich hat %1 Punkte, außerhalb von 1 bis %2</translation>
    </message>
    <message>
        <source>it counts %1 outlines, more than its regions or bytes hold</source>
        <translation>er zählt %1 Umrisse, mehr als seine Bereiche oder Bytes fassen</translation>
    </message>
    <message>
        <source>an outline names region %1, which is no region after the one before</source>
        <translation>ein Umriss nennt Bereich %1, der kein Bereich nach dem vorigen ist</translation>
    </message>
    <message>
        <source>an outline has %1 points, outside %2 to %3</source>
        <translation>ein Umriss hat %1 Punkte, außerhalb von %2 bis %3</translation>
    </message>
    <message>
        <source>its outlines hold more than %1 corners</source>
        <translation>seine Umrisse haben mehr als %1 Eckpunkte</translation>
    </message>
    <message>
        <source>default: %1</source>
        <translation>Standard-URL: %1</translation>
    </message>
    <message>
        <source>region %1: %2</source>
        <translation>Bereich %1: %2</translation>
    </message>
    <message>
        <source>%1 is longer than the %2 bytes a map holds; it was cut to %3.</source>
        <translation>%1 ist länger als die %2 Bytes, die eine Imagemap fasst; er wurde auf %3 gekürzt.</translation>
    </message>
    <message>
        <source>the map has more than %1 regions, the most a map holds.</source>
        <translation>die Imagemap hat mehr als %1 Bereiche, die Höchstzahl einer Imagemap.</translation>
    </message>
    <message>
        <source>its circle has a radius of 0, which a browser follows nowhere.</source>
        <translation>sein Kreis hat den Radius 0; ein Browser folgt ihm nirgends.</translation>
    </message>
    <message>
        <source>the polygon has %1 corners, more than the %2 a polygon holds.</source>
        <translation>das Polygon hat %1 Eckpunkte, mehr als die %2, die ein Polygon fasst.</translation>
    </message>
    <message>
        <source>its polygon has fewer than 3 corners, which a browser follows nowhere.</source>
        <translation>sein Polygon hat weniger als 3 Eckpunkte; ein Browser folgt ihm nirgends.</translation>
    </message>
    <message>
        <source>%1: its polygons have more than the %2 corners a map holds.</source>
        <translation>%1: die Polygone haben zusammen mehr als die %2 Eckpunkte, die eine Imagemap fasst.</translation>
    </message>
    <message>
        <source>comment: %1</source>
        <translation>Kommentar: %1</translation>
    </message>
    <message>
        <source>its coordinates hold fractions, rounded to whole pixels as the wiki rounds them.</source>
        <translation>seine Koordinaten enthalten Nachkommastellen; sie wurden wie im Wiki auf ganze Pixel gerundet.</translation>
    </message>
    <message>
        <source>its rect has more than 4 numbers; browsers read the first 4.</source>
        <translation>sein Rechteck hat mehr als 4 Zahlen; Browser lesen die ersten 4.</translation>
    </message>
    <message>
        <source>its circle has more than 3 numbers; browsers read the first 3.</source>
        <translation>sein Kreis hat mehr als 3 Zahlen; Browser lesen die ersten 3.</translation>
    </message>
    <message>
        <source>its link</source>
        <translation>sein Link</translation>
    </message>
    <message>
        <source>its title</source>
        <translation>sein Titel</translation>
    </message>
    <message>
        <source>the map has several default lines; the wiki takes the last.</source>
        <translation>die Imagemap hat mehrere default-Zeilen; das Wiki nimmt die letzte.</translation>
    </message>
    <message>
        <source>a point, which the server follows only where no other area holds the click, the nearest first; it was read as a circle of radius %1 after the other regions.</source>
        <translation>ein Punkt, dem der Server nur folgt, wo kein anderer Bereich den Klick enthält, den nächstgelegenen zuerst; er wurde als Kreis mit dem Radius %1 nach den anderen Bereichen gelesen.</translation>
    </message>
    <message>
        <source>its polygon has no corner the server reads; it was left out.</source>
        <translation>sein Polygon hat keinen Eckpunkt, den der Server liest; der Bereich wurde ausgelassen.</translation>
    </message>
    <message>
        <source>its link &quot;%1&quot; is the server&apos;s own answer, not a page; it was kept as written.</source>
        <translation>sein Link „%1“ ist eine eigene Antwort des Servers, keine Seite; er wurde unverändert übernommen.</translation>
    </message>
    <message>
        <source>its menu text</source>
        <translation>sein Menütext</translation>
    </message>
    <message>
        <source>the map has points, so the server never takes its default; the default was kept.</source>
        <translation>die Imagemap hat Punkte, daher nimmt der Server nie ihre Standard-URL; die Standard-URL wurde behalten.</translation>
    </message>
    <message>
        <source>a map file names no picture, and none of its name lies beside it; choose one in Map Properties.</source>
        <translation>eine Map-Datei nennt kein Bild, und keines mit ihrem Namen liegt neben ihr; wählen Sie eines in den Eigenschaften der Imagemap.</translation>
    </message>
    <message>
        <source>The pasted text</source>
        <translation>Der eingefügte Text</translation>
    </message>
    <message>
        <source>%1 is %2 bytes, more than the %3 a map text may have.</source>
        <translation>%1 ist %2 Bytes groß, mehr als die %3, die der Text einer Imagemap haben darf.</translation>
    </message>
    <message>
        <source>%1 holds no map: it is empty, or only comments.</source>
        <translation>%1 enthält keine Imagemap: leer oder nur Kommentare.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; starts no map Linkweave knows: a wiki image map starts with File: or Image:, a map file&apos;s lines with rect, circle, poly, point or default.</source>
        <translation>mit „%1“ beginnt keine Imagemap, die Linkweave kennt: eine Wiki-Imagemap beginnt mit File: oder Image:, die Zeilen einer Map-Datei mit rect, circle, poly, point oder default.</translation>
    </message>
    <message>
        <source>a coordinate lies beyond 1,000,000,000 pixels, or is not a number.</source>
        <translation>eine Koordinate liegt jenseits von 1.000.000.000 Pixeln oder ist keine Zahl.</translation>
    </message>
    <message>
        <source>the line needs a keyword and a URL (such as &quot;rect URL x1,y1 x2,y2&quot;); the server refuses the whole map for it.</source>
        <translation>die Zeile braucht ein Schlüsselwort und eine URL (etwa „rect URL x1,y1 x2,y2“); der Server verweigert deswegen die ganze Imagemap.</translation>
    </message>
    <message>
        <source>a base other than an absolute URL; the links are read relative to the map.</source>
        <translation>eine base-Angabe, die keine absolute URL ist; die Links werden relativ zur Map-Datei gelesen.</translation>
    </message>
    <message>
        <source>a second default line; the server takes the last.</source>
        <translation>eine zweite default-Zeile; der Server nimmt die letzte.</translation>
    </message>
    <message>
        <source>it holds no coordinates the server reads; the server skips it.</source>
        <translation>sie enthält keine Koordinaten, die der Server liest; der Server überspringt sie.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no keyword the server knows; it skips the line.</source>
        <translation>„%1“ ist kein Schlüsselwort, das der Server kennt; er überspringt die Zeile.</translation>
    </message>
    <message>
        <source>a %1 needs two points; the server cannot follow it, and it was left out.</source>
        <translation>ein %1-Bereich braucht zwei Punkte; der Server kann ihm nicht folgen, er wurde ausgelassen.</translation>
    </message>
    <message>
        <source>the line should end in one URL after its coordinates.</source>
        <translation>die Zeile sollte nach ihren Koordinaten mit genau einer URL enden.</translation>
    </message>
    <message>
        <source>a second default line; the last is taken.</source>
        <translation>eine zweite default-Zeile; die letzte gilt.</translation>
    </message>
    <message>
        <source>a rectangle is two corners, as in &quot;rect (10,10) (90,60) URL&quot;.</source>
        <translation>ein Rechteck besteht aus zwei Eckpunkten, wie in „rect (10,10) (90,60) URL“.</translation>
    </message>
    <message>
        <source>a polygon is its corners, as in &quot;poly (10,10) (90,10) (50,60) URL&quot;.</source>
        <translation>ein Polygon besteht aus seinen Eckpunkten, wie in „poly (10,10) (90,10) (50,60) URL“.</translation>
    </message>
    <message>
        <source>a circle is its centre and radius, as in &quot;circle (50,50) 20 URL&quot;.</source>
        <translation>ein Kreis besteht aus Mittelpunkt und Radius, wie in „circle (50,50) 20 URL“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no keyword of a CERN map file; a line starts with rect, circle, poly or default.</source>
        <translation>„%1“ ist kein Schlüsselwort einer CERN-Map-Datei; eine Zeile beginnt mit rect, circle, poly oder default.</translation>
    </message>
    <message>
        <source>the line is longer than the %1 bytes the server reads; it stops reading the map there.</source>
        <translation>die Zeile ist länger als die %1 Bytes, die der Server liest; er hört dort auf, die Imagemap zu lesen.</translation>
    </message>
    <message>
        <source>it has no link, which a CERN map file cannot hold; it was left out.</source>
        <translation>er hat keinen Link, was eine CERN-Map-Datei nicht ausdrücken kann; der Bereich wurde ausgelassen.</translation>
    </message>
    <message>
        <source>its link is empty (the page itself), which a CERN map file cannot name; it was left out.</source>
        <translation>sein Link ist leer (die Seite selbst), was eine CERN-Map-Datei nicht nennen kann; der Bereich wurde ausgelassen.</translation>
    </message>
    <message>
        <source>its polygon of %1 corners was simplified to %2, the most the server reads; no point of its outline moved more than %3 pixels.</source>
        <translation>sein Polygon mit %1 Eckpunkten wurde auf %2 vereinfacht, die Höchstzahl, die der Server liest; kein Punkt seines Umrisses hat sich um mehr als %3 Pixel verschoben.</translation>
    </message>
    <message>
        <source>its corners left of or above the picture were moved onto its edge, as the server reads no coordinates below 0.</source>
        <translation>seine Eckpunkte links oder oberhalb des Bildes wurden auf dessen Rand verschoben, da der Server keine Koordinaten unter 0 liest.</translation>
    </message>
    <message>
        <source>its circle has no radius: a browser follows none of it, a server its centre; it was left out.</source>
        <translation>sein Kreis hat keinen Radius: ein Browser folgt ihm nirgends, ein Server seinem Mittelpunkt; der Bereich wurde ausgelassen.</translation>
    </message>
    <message>
        <source>its circle&apos;s centre lies left of or above the picture, where the server reads no coordinates; it was left out.</source>
        <translation>der Mittelpunkt seines Kreises liegt links oder oberhalb des Bildes, wo der Server keine Koordinaten liest; der Bereich wurde ausgelassen.</translation>
    </message>
    <message>
        <source>its polygon has fewer than 3 corners: a browser follows none of it, a server its outline; it was left out.</source>
        <translation>sein Polygon hat weniger als 3 Eckpunkte: ein Browser folgt ihm nirgends, ein Server seinem Umriss; der Bereich wurde ausgelassen.</translation>
    </message>
    <message>
        <source>its shape is none a map file can hold; it was left out.</source>
        <translation>seine Form kann keine Map-Datei enthalten; der Bereich wurde ausgelassen.</translation>
    </message>
    <message>
        <source>%1 is not a text file: it holds NUL bytes.</source>
        <translation>%1 ist keine Textdatei: es sind NUL-Bytes darin.</translation>
    </message>
    <message>
        <source>%1 has more than %2 lines, more than a map holds.</source>
        <translation>%1 hat mehr als %2 Zeilen, mehr als eine Imagemap fasst.</translation>
    </message>
    <message>
        <source>the line is %1 bytes long, more than the %2 a map line may have.</source>
        <translation>die Zeile ist %1 Bytes lang, mehr als die %2, die eine Zeile einer Imagemap haben darf.</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>the first line should name the picture, as in &quot;File:Plan.png|400px&quot;, but it reads &quot;%1&quot;.</source>
        <translation>die erste Zeile sollte das Bild nennen, wie in „File:Plan.png|400px“, lautet aber „%1“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no place for the description link; the wiki takes top-right, bottom-right, bottom-left, top-left or none.</source>
        <translation>„%1“ ist keine Position für den Beschreibungslink; das Wiki nimmt top-right, bottom-right, bottom-left, top-left oder none.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; links to nothing the wiki can name.</source>
        <translation>„%1“ verweist auf nichts, was das Wiki benennen kann.</translation>
    </message>
    <message>
        <source>the line has no link the wiki reads; a shape is followed by [[Page]], [[Page|title]], [url] or [url title].</source>
        <translation>die Zeile hat keinen Link, den das Wiki liest; auf eine Form folgt [[Seite]], [[Seite|Titel]], [URL] oder [URL Titel].</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a coordinate the wiki takes: a number from -1,000,000,000 to 1,000,000,000.</source>
        <translation>„%1“ ist keine Koordinate, die das Wiki annimmt: eine Zahl von -1.000.000.000 bis 1.000.000.000.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a coordinate the wiki takes: a number from 0 to 1,000,000,000.</source>
        <translation>„%1“ ist keine Koordinate, die das Wiki annimmt: eine Zahl von 0 bis 1.000.000.000.</translation>
    </message>
    <message numerus="yes">
        <source>the shape needs %n numbers; the line has %1.</source>
        <translation>
            <numerusform>die Form braucht %n Zahl; die Zeile hat %1.</numerusform>
            <numerusform>die Form braucht %n Zahlen; die Zeile hat %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>the line has no link; a shape is followed by [[Page]], [[Page|title]], [url] or [url title].</source>
        <translation>die Zeile hat keinen Link; auf eine Form folgt [[Seite]], [[Seite|Titel]], [URL] oder [URL Titel].</translation>
    </message>
    <message>
        <source>a polygon&apos;s numbers come in pairs; the line has %1.</source>
        <translation>die Zahlen eines Polygons kommen paarweise; die Zeile hat %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no shape the wiki knows; a line starts with rect, circle, poly, default or desc.</source>
        <translation>„%1“ ist keine Form, die das Wiki kennt; eine Zeile beginnt mit rect, circle, poly, default oder desc.</translation>
    </message>
    <message>
        <source>%1 holds no image map: its first line should name the picture, as in &quot;File:Plan.png&quot;.</source>
        <translation>%1 enthält keine Imagemap: die erste Zeile sollte das Bild nennen, wie in „File:Plan.png“.</translation>
    </message>
    <message>
        <source>its title&apos;s &quot;]&quot; would end the wiki link; it was left out.</source>
        <translation>das „]“ in seinem Titel würde den Wiki-Link beenden; es wurde ausgelassen.</translation>
    </message>
    <message>
        <source>its link is empty (the page itself), which a wiki link cannot name; it was left out.</source>
        <translation>sein Link ist leer (die Seite selbst), was ein Wiki-Link nicht nennen kann; der Bereich wurde ausgelassen.</translation>
    </message>
    <message>
        <source>its link &quot;%1&quot; is neither a page of the wiki nor a URL the wiki links to; it was left out.</source>
        <translation>sein Link „%1“ ist weder eine Seite des Wikis noch eine URL, auf die das Wiki verlinkt; er wurde ausgelassen.</translation>
    </message>
    <message>
        <source>its circle&apos;s centre lies left of or above the picture, where the wiki takes no circle; it was left out.</source>
        <translation>der Mittelpunkt seines Kreises liegt links oder oberhalb des Bildes, wo das Wiki keinen Kreis annimmt; der Bereich wurde ausgelassen.</translation>
    </message>
    <message>
        <source>its shape is none the wiki can write; it was left out.</source>
        <translation>seine Form kann das Wiki nicht schreiben; der Bereich wurde ausgelassen.</translation>
    </message>
    <message>
        <source>picture: %1</source>
        <translation>Bild: %1</translation>
    </message>
    <message>
        <source>the map names none; the block names Picture.png, to be replaced by the wiki&apos;s file.</source>
        <translation>die Imagemap nennt keines; der Block nennt Picture.png, das durch die Datei des Wikis zu ersetzen ist.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a wiki file&apos;s name (it holds # &lt; &gt; [ ] { } | or an escape); the wiki refuses the block until the line names the file as uploaded.</source>
        <translation>„%1“ kann kein Dateiname im Wiki sein (er enthält # &lt; &gt; [ ] { } | oder eine Escape-Sequenz); das Wiki weist den Block zurück, bis die Zeile die Datei so nennt, wie sie hochgeladen wurde.</translation>
    </message>
    <message>
        <source>it has no link, which a wiki image map cannot hold; it was left out.</source>
        <translation>er hat keinen Link, was eine Wiki-Imagemap nicht ausdrücken kann; der Bereich wurde ausgelassen.</translation>
    </message>
    <message>
        <source>%1 holds bytes that %2 has no character for; they show as �.</source>
        <translation>%1 enthält Bytes, für die %2 kein Zeichen hat; sie werden als � angezeigt.</translation>
    </message>
    <message>
        <source>map: %1</source>
        <translation>Imagemap: %1</translation>
    </message>
    <message>
        <source>area %1: %2</source>
        <translation>Bereich %1: %2</translation>
    </message>
    <message>
        <source>%1 holds control characters, which no file&apos;s name holds; they were left out.</source>
        <translation>%1 enthält Steuerzeichen, die kein Dateiname enthält; sie wurden ausgelassen.</translation>
    </message>
    <message>
        <source>its polygon of %1 corners was simplified to %2; no point of its outline moved more than %3 pixels.</source>
        <translation>sein Polygon mit %1 Eckpunkten wurde auf %2 vereinfacht; kein Punkt seines Umrisses hat sich um mehr als %3 Pixel verschoben.</translation>
    </message>
    <message numerus="yes">
        <source>its coords hold %n numbers, fewer than the %1 its shape needs, so a browser finds no shape in it; it was left out.</source>
        <translation>
            <numerusform>sein coords-Attribut enthält %n Zahl, weniger als die %1, die seine Form braucht, daher findet ein Browser darin keine Form; er wurde ausgelassen.</numerusform>
            <numerusform>sein coords-Attribut enthält %n Zahlen, weniger als die %1, die seine Form braucht, daher findet ein Browser darin keine Form; er wurde ausgelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>its coords hold fractions, rounded to whole pixels.</source>
        <translation>sein coords-Attribut enthält Bruchzahlen; sie wurden auf ganze Pixel gerundet.</translation>
    </message>
    <message>
        <source>its circle has a radius of 0 or less, which a browser ignores.</source>
        <translation>sein Kreis hat einen Radius von 0 oder weniger, den ein Browser ignoriert.</translation>
    </message>
    <message>
        <source>its attribute &quot;%1&quot; cannot be kept (it is longer than %2 bytes, or no name a map keeps); it was left out.</source>
        <translation>sein Attribut „%1“ kann nicht behalten werden (es ist länger als %2 Bytes, oder sein Name ist keiner, den eine Imagemap behält); es wurde ausgelassen.</translation>
    </message>
    <message>
        <source>a second default area, which a browser never reaches; it was left out.</source>
        <translation>ein zweiter Standardbereich, den ein Browser nie erreicht; er wurde ausgelassen.</translation>
    </message>
    <message>
        <source>the default area&apos;s link is empty; the map has no default URL.</source>
        <translation>der Link des Standardbereichs ist leer; die Imagemap hat keine Standard-URL.</translation>
    </message>
    <message>
        <source>the default area has no link (href); the map has no default URL.</source>
        <translation>der Standardbereich hat keinen Link (href); die Imagemap hat keine Standard-URL.</translation>
    </message>
    <message>
        <source>the default area comes before other areas, so in the page it wins over them; the map writes it last, where they win over it.</source>
        <translation>der Standardbereich steht vor anderen Bereichen und hat in der Seite daher Vorrang vor ihnen; die Imagemap schreibt ihn zuletzt, wo sie Vorrang vor ihm haben.</translation>
    </message>
    <message>
        <source>%1 has no image map named &quot;%2&quot;.</source>
        <translation>%1 enthält keine Imagemap namens „%2“.</translation>
    </message>
    <message>
        <source>no picture names an image map; the page&apos;s first, &quot;%1&quot;, was taken.</source>
        <translation>kein Bild nennt eine Imagemap; die erste der Seite, „%1“, wurde genommen.</translation>
    </message>
    <message>
        <source>%1 has no image map with areas.</source>
        <translation>%1 enthält keine Imagemap mit Bereichen.</translation>
    </message>
    <message>
        <source>its name</source>
        <translation>ihr Name</translation>
    </message>
    <message>
        <source>the picture&apos;s path</source>
        <translation>der Pfad des Bildes</translation>
    </message>
    <message>
        <source>its picture is the web address &quot;%1&quot;, which this editor cannot open; locate a copy of the picture.</source>
        <translation>ihr Bild ist die Webadresse „%1“, die dieser Editor nicht öffnen kann; geben Sie an, wo eine Kopie des Bildes liegt.</translation>
    </message>
    <message>
        <source>its picture is a path from the web site&apos;s root &quot;%1&quot;, which this editor cannot open; locate a copy of the picture.</source>
        <translation>ihr Bild ist ein Pfad ab dem Stammverzeichnis der Website, „%1“, den dieser Editor nicht öffnen kann; geben Sie an, wo eine Kopie des Bildes liegt.</translation>
    </message>
    <message>
        <source>its picture is a path on a Windows drive &quot;%1&quot;, which this editor cannot open; locate a copy of the picture.</source>
        <translation>ihr Bild ist ein Pfad auf einem Windows-Laufwerk, „%1“, den dieser Editor nicht öffnen kann; geben Sie an, wo eine Kopie des Bildes liegt.</translation>
    </message>
    <message>
        <source>the picture&apos;s path is longer than the %1 bytes a map holds; the map names no picture.</source>
        <translation>der Pfad des Bildes ist länger als die %1 Bytes, die eine Imagemap fasst; die Imagemap nennt kein Bild.</translation>
    </message>
    <message>
        <source>no picture names this map; it was imported without one.</source>
        <translation>kein Bild nennt diese Imagemap; sie wurde ohne Bild importiert.</translation>
    </message>
    <message>
        <source>%1: the map &quot;%2&quot; has %3 areas, more than the %4 a map holds.</source>
        <translation>%1: die Imagemap „%2“ hat %3 Bereiche, mehr als die %4, die eine Imagemap fasst.</translation>
    </message>
    <message>
        <source>%1: the map &quot;%2&quot; has no area a browser finds a shape in, so it would make an empty map.</source>
        <translation>%1: die Imagemap „%2“ hat keinen Bereich, in dem ein Browser eine Form findet, und ergäbe daher eine leere Imagemap.</translation>
    </message>
    <message>
        <source>%1: the map &quot;%2&quot;&apos;s polygons have %3 corners, more than the %4 a map holds.</source>
        <translation>%1: die Polygone der Imagemap „%2“ haben %3 Eckpunkte, mehr als die %4, die eine Imagemap fasst.</translation>
    </message>
    <message>
        <source>a page to import</source>
        <translation>eine zu importierende Seite</translation>
    </message>
    <message>
        <source>%1 holds %2 areas, more than the %3 a map holds.</source>
        <translation>%1 enthält %2 Bereiche, mehr als die %3, die eine Imagemap fasst.</translation>
    </message>
    <message>
        <source>%1 holds no image map areas.</source>
        <translation>%1 enthält keine Imagemap-Bereiche.</translation>
    </message>
    <message>
        <source>%1&apos;s polygons have %2 corners, more than the %3 a map holds.</source>
        <translation>Die Polygone von %1 haben %2 Eckpunkte, mehr als die %3, die eine Imagemap fasst.</translation>
    </message>
    <message>
        <source>%1, more than this editor reads (a bound that keeps reading a page quick; no real page comes near it).</source>
        <translation>%1 – mehr, als dieser Editor liest (eine Grenze, die das Lesen einer Seite schnell hält; keine echte Seite kommt ihr nahe).</translation>
    </message>
    <message>
        <source>%1 has a tag with more than %2 attributes</source>
        <translation>%1 hat ein Tag mit mehr als %2 Attributen</translation>
    </message>
    <message>
        <source>%1 has more than %2 attributes</source>
        <translation>%1 hat mehr als %2 Attribute</translation>
    </message>
    <message>
        <source>%1 nests its elements more than %2 deep</source>
        <translation>%1 verschachtelt seine Elemente mehr als %2 Ebenen tief</translation>
    </message>
    <message>
        <source>%1 has an area of more than %2 corners</source>
        <translation>%1 hat einen Bereich mit mehr als %2 Eckpunkten</translation>
    </message>
    <message>
        <source>%1 has more than %2 tags</source>
        <translation>%1 hat mehr als %2 Tags</translation>
    </message>
    <message>
        <source>This system cannot write the encoding %1.</source>
        <translation>Dieses System kann die Kodierung %1 nicht schreiben.</translation>
    </message>
    <message>
        <source>%1 is in the encoding %2, which browsers read as nothing at all.</source>
        <translation>%1 ist in der Kodierung %2, die Browser als völlig leer lesen.</translation>
    </message>
    <message>
        <source>%1 cannot take the map back: %2. Save the map as a map file instead.</source>
        <translation>In %1 kann die Imagemap nicht zurückgeschrieben werden: %2. Speichern Sie die Imagemap stattdessen als Imagemap-Datei.</translation>
    </message>
    <message>
        <source>%1 cannot take the map back: %2.</source>
        <translation>In %1 kann die Imagemap nicht zurückgeschrieben werden: %2.</translation>
    </message>
    <message>
        <source>its text and its bytes do not line up</source>
        <translation>Text und Bytes der Seite passen nicht zueinander</translation>
    </message>
    <message>
        <source>a tag of its map lies where its bytes cannot be told apart</source>
        <translation>ein Tag der Imagemap liegt an einer Stelle, an der sich die Bytes der Seite nicht auseinanderhalten lassen</translation>
    </message>
    <message>
        <source>its map element names it nowhere it can be changed</source>
        <translation>das map-Element nennt den Namen der Imagemap an keiner Stelle, die sich ändern lässt</translation>
    </message>
    <message>
        <source>a picture names the map where it cannot be changed</source>
        <translation>ein Bild nennt die Imagemap an einer Stelle, die sich nicht ändern lässt</translation>
    </message>
    <message>
        <source>its map holds template code (&quot;%1&quot;), which a server fills in</source>
        <translation>die Imagemap enthält Vorlagencode („%1“), den ein Server ausfüllt</translation>
    </message>
    <message>
        <source>two changes of it overlap</source>
        <translation>zwei Änderungen an ihr überschneiden sich</translation>
    </message>
    <message>
        <source>its encoding, %1, hides where its tags lie in its bytes</source>
        <translation>in der Kodierung der Seite, %1, ist nicht zu erkennen, wo ihre Tags in ihren Bytes liegen</translation>
    </message>
    <message>
        <source>its map has no start tag of its own</source>
        <translation>die Imagemap hat kein eigenes Start-Tag</translation>
    </message>
    <message>
        <source>%1 takes longer than 1.5 s to read, more than this editor allows for a page.</source>
        <translation>Das Lesen von %1 dauert länger als 1,5 s, mehr als dieser Editor einer Seite zugesteht.</translation>
    </message>
    <message>
        <source>%1 needs more than %2 MB to read, more than this editor allows for a page.</source>
        <translation>Das Lesen von %1 braucht mehr als %2 MB, mehr als dieser Editor einer Seite zugesteht.</translation>
    </message>
    <message>
        <source>%1 nests its elements deeper than the %2 levels this editor reads</source>
        <translation>%1 verschachtelt seine Elemente tiefer als die %2 Ebenen, die dieser Editor liest</translation>
    </message>
    <message>
        <source>%1 holds more than the %2 elements this editor reads</source>
        <translation>%1 enthält mehr als die %2 Elemente, die dieser Editor liest</translation>
    </message>
    <message>
        <source>not well-formed XML</source>
        <translation>kein wohlgeformtes XML</translation>
    </message>
    <message>
        <source>%1 on line %2</source>
        <translation>%1 in Zeile %2</translation>
    </message>
    <message>
        <source>%1 is larger than the %2 MiB of SVG this editor reads</source>
        <translation>%1 ist größer als die %2 MiB SVG, die dieser Editor liest</translation>
    </message>
    <message>
        <source>%1 cannot be read as SVG (%2)</source>
        <translation>%1 kann nicht als SVG gelesen werden (%2)</translation>
    </message>
    <message>
        <source>%1 declares XML entities, which this editor does not expand</source>
        <translation>%1 deklariert XML-Entitäten, die dieser Editor nicht auflöst</translation>
    </message>
    <message>
        <source>%1 is no SVG document (its first element is not svg)</source>
        <translation>%1 ist kein SVG-Dokument (sein erstes Element ist nicht svg)</translation>
    </message>
    <message>
        <source>%1: its use references make more than %2 elements; the shapes past them are left out</source>
        <translation>%1: seine use-Verweise ergeben mehr als %2 Elemente; die Formen darüber hinaus werden ausgelassen</translation>
    </message>
    <message>
        <source>%1: 1 shape that draws nothing (display none, hidden, no fill and no stroke, or no size) left out</source>
        <translation>%1: 1 Form, die nichts zeichnet (display none, verborgen, weder Füllung noch Kontur oder ohne Größe), ausgelassen</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n shapes that draw nothing (display none, hidden, no fill and no stroke, or no size) left out</source>
        <translation>
            <numerusform>%1: %n Form, die nichts zeichnet (display none, verborgen, weder Füllung noch Kontur oder ohne Größe), ausgelassen</numerusform>
            <numerusform>%1: %n Formen, die nichts zeichnen (display none, verborgen, weder Füllung noch Kontur oder ohne Größe), ausgelassen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: its style sheet is not read; shapes it alone hides or shows are taken as their attributes say</source>
        <translation>%1: sein Stylesheet wird nicht gelesen; Formen, die allein das Stylesheet verbirgt oder zeigt, werden so genommen, wie ihre Attribute sagen</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n shapes past the %2 regions a map holds left out</source>
        <translation>
            <numerusform>%1: %n Form über die %2 Bereiche hinaus, die eine Imagemap fasst, ausgelassen</numerusform>
            <numerusform>%1: %n Formen über die %2 Bereiche hinaus, die eine Imagemap fasst, ausgelassen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 has %3 outlines; its largest became a region</source>
        <translation>%1: %2 hat %3 Umrisse; der größte wurde zum Bereich</translation>
    </message>
    <message>
        <source>the %1 &quot;%2&quot;</source>
        <translation>das %1-Element „%2“</translation>
    </message>
    <message>
        <source>the %1 on line %2</source>
        <translation>das %1-Element in Zeile %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n shapes past the %2 corners a map holds left out</source>
        <translation>
            <numerusform>%1: %n Form über die %2 Eckpunkte hinaus, die eine Imagemap fasst, ausgelassen</numerusform>
            <numerusform>%1: %n Formen über die %2 Eckpunkte hinaus, die eine Imagemap fasst, ausgelassen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is a longer path than the %2 bytes a map holds: the map names no picture</source>
        <translation>%1 ist ein längerer Pfad als die %2 Bytes, die eine Imagemap fasst: die Imagemap nennt kein Bild</translation>
    </message>
    <message>
        <source>%1 is a loop of symbolic links</source>
        <translation>%1 ist eine Schleife symbolischer Links</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Cannot create %1</source>
        <translation>%1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Not enough memory for the buffers that read and write files</source>
        <translation>Nicht genügend Speicher für die Puffer zum Lesen und Schreiben von Dateien</translation>
    </message>
    <message>
        <source>Cannot compress %1: it is larger than the 2,147,483,647 bytes a compressed file may hold</source>
        <translation>%1 kann nicht komprimiert werden: größer als die 2.147.483.647 Bytes, die eine komprimierte Datei fassen kann</translation>
    </message>
    <message>
        <source>the input stream</source>
        <translation>der Eingabestrom</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Cannot read the input stream</source>
        <translation>Der Eingabestrom kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Cannot write to the output stream</source>
        <translation>In den Ausgabestrom kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 ends too soon</source>
        <translation>%1 endet zu früh</translation>
    </message>
    <message>
        <source>The input stream ends too soon</source>
        <translation>Der Eingabestrom endet zu früh</translation>
    </message>
    <message>
        <source>%1 is no compressed file: it has no valid header</source>
        <translation>%1 ist keine komprimierte Datei: Ein gültiger Header fehlt</translation>
    </message>
    <message>
        <source>The input stream is no compressed file: it has no valid header</source>
        <translation>Der Eingabestrom ist keine komprimierte Datei: Ein gültiger Header fehlt</translation>
    </message>
    <message>
        <source>%1 : this container declares %2 bytes, more than the %3 bytes allowed</source>
        <translation>%1: Dieser Container gibt %2 Bytes an, mehr als die erlaubten %3 Bytes</translation>
    </message>
    <message>
        <source>Lzrw1 (LZH decompression) : the compressed data ends before the original does !</source>
        <translation>Lzrw1 (LZH-Dekomprimierung): Die komprimierten Daten enden vor den ursprünglichen!</translation>
    </message>
    <message>
        <source>Lzrw1 (LZH decompression) : Original and compressed sizes do not match !</source>
        <translation>Lzrw1 (LZH-Dekomprimierung): Ursprüngliche und komprimierte Größe stimmen nicht überein!</translation>
    </message>
    <message>
        <source>Lzrw1 (decompression LZRW1/KH) : Original and compressed sizes do not match !</source>
        <translation>Lzrw1 (LZRW1/KH-Dekomprimierung): Ursprüngliche und komprimierte Größe stimmen nicht überein!</translation>
    </message>
    <message>
        <source>Lzrw1 (decompression LZRW1/KH) : damaged block of %1 bytes !</source>
        <translation>Lzrw1 (LZRW1/KH-Dekomprimierung): beschädigter Block von %1 Bytes!</translation>
    </message>
    <message>
        <source>Lzrw1 (decompression LZRW1/KH) : damaged block !</source>
        <translation>Lzrw1 (LZRW1/KH-Dekomprimierung): beschädigter Block!</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The input stream cannot be read from its start</source>
        <translation>Der Eingabestrom kann nicht von seinem Anfang an gelesen werden</translation>
    </message>
    <message>
        <source>the input file</source>
        <translation>die Eingabedatei</translation>
    </message>
    <message>
        <source>The output stream cannot be written from its start</source>
        <translation>Der Ausgabestrom kann nicht von seinem Anfang an geschrieben werden</translation>
    </message>
    <message>
        <source>the data</source>
        <translation>der Datenblock</translation>
    </message>
    <message>
        <source>a map file</source>
        <translation>eine Imagemap-Datei</translation>
    </message>
    <message>
        <source>%1 cannot be opened</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>%1 is damaged: %2.</source>
        <translation>%1 ist beschädigt: %2.</translation>
    </message>
    <message>
        <source>%1 is not a map file: it has no valid header.</source>
        <translation>%1 ist keine Imagemap-Datei: Ein gültiger Header fehlt.</translation>
    </message>
    <message>
        <source>its compressed data ends too soon</source>
        <translation>ihre komprimierten Daten enden zu früh</translation>
    </message>
    <message>
        <source>its compressed data is broken</source>
        <translation>ihre komprimierten Daten sind fehlerhaft</translation>
    </message>
    <message>
        <source>its extension block holds regions after a record that is not full and was ignored</source>
        <translation>ihr Erweiterungsblock enthält Bereiche nach einem Datensatz, der nicht voll ist, und wurde ignoriert</translation>
    </message>
    <message>
        <source>its extension block names a region without a link past the last and was ignored</source>
        <translation>ihr Erweiterungsblock nennt einen Bereich ohne Link hinter dem letzten und wurde ignoriert</translation>
    </message>
    <message>
        <source>its extension block holds attributes for a region past the last and was ignored</source>
        <translation>ihr Erweiterungsblock enthält Attribute für einen Bereich hinter dem letzten und wurde ignoriert</translation>
    </message>
    <message>
        <source>its extension block holds an outline for a region that is no polygon and was ignored</source>
        <translation>ihr Erweiterungsblock enthält einen Umriss für einen Bereich, der kein Polygon ist, und wurde ignoriert</translation>
    </message>
    <message>
        <source>it holds less than a whole map</source>
        <translation>sie enthält weniger als eine ganze Imagemap</translation>
    </message>
    <message>
        <source>%1 is a damaged map file: %2</source>
        <translation>%1 ist eine beschädigte Imagemap-Datei: %2</translation>
    </message>
    <message>
        <source>%1 is %2 bytes, more than the %3 bytes %4 may have</source>
        <translation>%1 ist %2 Bytes groß, mehr als die %3 Bytes, die %4 haben darf</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 is %2; it cannot be written over while it is read</source>
        <translation>%1 ist %2 und kann nicht überschrieben werden, solange daraus gelesen wird</translation>
    </message>
    <message>
        <source>%1: the disk is full</source>
        <translation>%1: Der Datenträger ist voll</translation>
    </message>
    <message>
        <source>%1: its name is longer than the file system allows</source>
        <translation>%1: Der Name ist länger, als das Dateisystem erlaubt</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>LZH : Cannot get memory for dictionary tables</source>
        <translation>LZH: Kein Speicher für die Wörterbuchtabellen verfügbar</translation>
    </message>
    <message>
        <source>its target frame &quot;%1&quot; cannot be written in this format; its link opens where the picture is shown.</source>
        <translation>sein Zielframe „%1“ lässt sich in diesem Format nicht schreiben; sein Link öffnet sich dort, wo das Bild gezeigt wird.</translation>
    </message>
    <message>
        <source>its ALT text&apos;s &quot; would end the server&apos;s menu text; each was written as &apos;.</source>
        <translation>ein &quot; in seinem ALT-Text würde den Menütext des Servers beenden; jedes wurde als &apos; geschrieben.</translation>
    </message>
    <message>
        <source>the picture&apos;s description</source>
        <translation>der Text der Bildbeschreibung</translation>
    </message>
    <message>
        <source>The page keeps its own script and language: the Page Language and the Modern and SVG Pages options of Map Properties are saved only in map files and new pages.</source>
        <translation>Die Seite behält ihr eigenes Skript und ihre eigene Sprache: die Sprache der Seite und die Optionen für moderne und SVG-Seiten aus den Eigenschaften der Imagemap werden nur in Imagemap-Dateien und neuen Seiten gespeichert.</translation>
    </message>
    <message>
        <source>No picture of the page names the map, so its picture description is saved only in map files and new pages.</source>
        <translation>Kein Bild der Seite nennt die Imagemap, daher wird ihre Bildbeschreibung nur in Imagemap-Dateien und neuen Seiten gespeichert.</translation>
    </message>
    <message>
        <source>%1: %2 covers the whole drawing and has no link; it was taken as the background and left out</source>
        <translation>%1: %2 bedeckt die ganze Zeichnung und hat keinen Link; es wurde als Hintergrund genommen und ausgelassen</translation>
    </message>
    <message>
        <source>the page&apos;s language</source>
        <translation>der Sprachcode der Seite</translation>
    </message>
    <message>
        <source>its coords hold 1 number, fewer than the %1 its shape needs, so a browser finds no shape in it; it was left out.</source>
        <translation>sein coords-Attribut enthält 1 Zahl, weniger als die %1, die seine Form braucht, daher findet ein Browser darin keine Form; er wurde ausgelassen.</translation>
    </message>
    <message>
        <source>%1: 1 shape past the %2 regions a map holds left out</source>
        <translation>%1: 1 Form über die %2 Bereiche hinaus, die eine Imagemap fasst, ausgelassen</translation>
    </message>
    <message>
        <source>%1: 1 shape past the %2 corners a map holds left out</source>
        <translation>%1: 1 Form über die %2 Eckpunkte hinaus, die eine Imagemap fasst, ausgelassen</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; cannot be written in this format; it was left out.</source>
        <translation>%1 „%2“ lässt sich in diesem Format nicht schreiben; er wurde ausgelassen.</translation>
    </message>
    <message>
        <source>the page&apos;s language &quot;%1&quot; holds more than the letters, digits and hyphens of a language tag; it was left out.</source>
        <translation>der Sprachcode der Seite „%1“ enthält mehr als die Buchstaben, Ziffern und Bindestriche eines Sprach-Tags; er wurde ausgelassen.</translation>
    </message>
    <message>
        <source>%1 cannot be read as an %2 picture (%3)</source>
        <translation>%1 kann nicht als %2-Bild gelesen werden (%3)</translation>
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
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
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
