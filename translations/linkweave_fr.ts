<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>StepText</name>
    <message>
        <source>Cut Region %1</source>
        <translation>Couper la zone %1</translation>
    </message>
    <message numerus="yes">
        <source>Cut %n Regions</source>
        <translation>
            <numerusform>Couper %n zone</numerusform>
            <numerusform>Couper %n zones</numerusform>
        </translation>
    </message>
    <message>
        <source>Duplicate Region %1</source>
        <translation>Dupliquer la zone %1</translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n Regions</source>
        <translation>
            <numerusform>Dupliquer %n zone</numerusform>
            <numerusform>Dupliquer %n zones</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit Region %1</source>
        <translation>Modifier la zone %1</translation>
    </message>
    <message numerus="yes">
        <source>Edit %n Regions</source>
        <translation>
            <numerusform>Modifier %n zone</numerusform>
            <numerusform>Modifier %n zones</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Region %1</source>
        <translation>Supprimer la zone %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Regions</source>
        <translation>
            <numerusform>Supprimer %n zone</numerusform>
            <numerusform>Supprimer %n zones</numerusform>
        </translation>
    </message>
    <message>
        <source>Bring Region %1 to Front</source>
        <translation>Mettre la zone %1 au premier plan</translation>
    </message>
    <message numerus="yes">
        <source>Bring %n Regions to Front</source>
        <translation>
            <numerusform>Mettre %n zone au premier plan</numerusform>
            <numerusform>Mettre %n zones au premier plan</numerusform>
        </translation>
    </message>
    <message>
        <source>Move Region %1 Up</source>
        <translation>Monter la zone %1</translation>
    </message>
    <message numerus="yes">
        <source>Move %n Regions Up</source>
        <translation>
            <numerusform>Monter %n zone</numerusform>
            <numerusform>Monter %n zones</numerusform>
        </translation>
    </message>
    <message>
        <source>Move Region %1 Down</source>
        <translation>Descendre la zone %1</translation>
    </message>
    <message numerus="yes">
        <source>Move %n Regions Down</source>
        <translation>
            <numerusform>Descendre %n zone</numerusform>
            <numerusform>Descendre %n zones</numerusform>
        </translation>
    </message>
    <message>
        <source>Send Region %1 to Back</source>
        <translation>Mettre la zone %1 à l&apos;arrière-plan</translation>
    </message>
    <message numerus="yes">
        <source>Send %n Regions to Back</source>
        <translation>
            <numerusform>Mettre %n zone à l&apos;arrière-plan</numerusform>
            <numerusform>Mettre %n zones à l&apos;arrière-plan</numerusform>
        </translation>
    </message>
    <message>
        <source>Map Properties</source>
        <translation>Propriétés de la carte</translation>
    </message>
    <message>
        <source>Move Region %1</source>
        <translation>Déplacer la zone %1</translation>
    </message>
    <message numerus="yes">
        <source>Move %n Regions</source>
        <translation>
            <numerusform>Déplacer %n zone</numerusform>
            <numerusform>Déplacer %n zones</numerusform>
        </translation>
    </message>
    <message>
        <source>Nudge Region %1</source>
        <translation>Décaler la zone %1</translation>
    </message>
    <message numerus="yes">
        <source>Nudge %n Regions</source>
        <translation>
            <numerusform>Décaler %n zone</numerusform>
            <numerusform>Décaler %n zones</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAttributeTable</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>The region cannot keep these attributes: %1.</source>
        <translation>La zone ne peut pas garder ces attributs : %1.</translation>
    </message>
</context>
<context>
    <name>TBackgroundWork</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TByteLimit</name>
    <message>
        <source>1 byte left</source>
        <translation>1 octet restant</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes left</source>
        <translation>
            <numerusform>%n octet restant</numerusform>
            <numerusform>%n octets restants</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TChecksPanel</name>
    <message>
        <source>Checks</source>
        <translation>Vérifications</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Constats</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Où</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>What is wrong</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Region %1</source>
        <translation>Zone %1</translation>
    </message>
    <message>
        <source>Checks: nothing found</source>
        <translation>Vérifications : aucun problème</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Vérification...</translation>
    </message>
    <message numerus="yes">
        <source>Checks: %n found</source>
        <translation>
            <numerusform>Vérifications : %n problème</numerusform>
            <numerusform>Vérifications : %n problèmes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TCommandEntry</name>
    <message>
        <source>&amp;New Image Map</source>
        <translation>&amp;Nouvelle carte cliquable</translation>
    </message>
    <message>
        <source>New Image Map</source>
        <translation>Nouvelle carte cliquable</translation>
    </message>
    <message>
        <source>&amp;Open Image Map</source>
        <translation>&amp;Ouvrir une carte cliquable</translation>
    </message>
    <message>
        <source>Open Image Map</source>
        <translation>Ouvrir une carte cliquable</translation>
    </message>
    <message>
        <source>&amp;Save Image Map File</source>
        <translation>&amp;Enregistrer le fichier de carte</translation>
    </message>
    <message>
        <source>Save Image Map</source>
        <translation>Enregistrer la carte</translation>
    </message>
    <message>
        <source>Save Image Map File &amp;As...</source>
        <translation>Enregistrer le fichier de carte &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Import HTML Map...</source>
        <translation>&amp;Importer une carte HTML...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Remove C&amp;orner</source>
        <translation>Supprimer le &amp;sommet</translation>
    </message>
    <message>
        <source>Select Region &amp;Below</source>
        <translation>Sélectionner la zone en &amp;dessous</translation>
    </message>
    <message>
        <source>Select the Next Region under the Last Click (Ctrl+B)</source>
        <translation>Sélectionner la zone suivante sous le dernier clic (Ctrl+B)</translation>
    </message>
    <message>
        <source>D&amp;uplicate</source>
        <translation>Du&amp;pliquer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Align &amp;Left</source>
        <translation>Aligner à &amp;gauche</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Align &amp;Right</source>
        <translation>Aligner à &amp;droite</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Align &amp;Top</source>
        <translation>Aligner en &amp;haut</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Aligner en haut</translation>
    </message>
    <message>
        <source>Align &amp;Bottom</source>
        <translation>Aligner en &amp;bas</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Aligner en bas</translation>
    </message>
    <message>
        <source>Align Horizontal &amp;Centres</source>
        <translation>Aligner les &amp;centres horizontalement</translation>
    </message>
    <message>
        <source>Align Horizontal Centres</source>
        <translation>Aligner les centres horizontalement</translation>
    </message>
    <message>
        <source>Align Vertical Ce&amp;ntres</source>
        <translation>Aligner les ce&amp;ntres verticalement</translation>
    </message>
    <message>
        <source>Align Vertical Centres</source>
        <translation>Aligner les centres verticalement</translation>
    </message>
    <message>
        <source>&amp;Distribute Horizontally</source>
        <translation>&amp;Répartir horizontalement</translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation>Répartir horizontalement</translation>
    </message>
    <message>
        <source>Distribute &amp;Vertically</source>
        <translation>Répartir &amp;verticalement</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation>Répartir verticalement</translation>
    </message>
    <message>
        <source>Same &amp;Width</source>
        <translation>Même &amp;largeur</translation>
    </message>
    <message>
        <source>Same Width</source>
        <translation>Même largeur</translation>
    </message>
    <message>
        <source>Same &amp;Height</source>
        <translation>Même ha&amp;uteur</translation>
    </message>
    <message>
        <source>Same Height</source>
        <translation>Même hauteur</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>Afficher la &amp;grille</translation>
    </message>
    <message>
        <source>Grid &amp;Spacing...</source>
        <translation>&amp;Espacement de la grille...</translation>
    </message>
    <message>
        <source>S&amp;nap</source>
        <translation>&amp;Magnétisme</translation>
    </message>
    <message>
        <source>Snap to the Grid, the Regions and the Picture&apos;s Edges (Alt: not)</source>
        <translation>Aimanter à la grille, aux zones et aux bords de l&apos;image (Alt : non)</translation>
    </message>
    <message>
        <source>&amp;Select Region</source>
        <translation>&amp;Sélectionner une zone</translation>
    </message>
    <message>
        <source>Select and Reshape Regions (V)</source>
        <translation>Sélectionner et remodeler les zones (V)</translation>
    </message>
    <message>
        <source>Rectangle Region</source>
        <translation>Zone rectangulaire</translation>
    </message>
    <message>
        <source>Rectangular Region</source>
        <translation>Zone rectangulaire</translation>
    </message>
    <message>
        <source>Circle Region</source>
        <translation>Zone circulaire</translation>
    </message>
    <message>
        <source>Circlular Region</source>
        <translation>Zone circulaire</translation>
    </message>
    <message>
        <source>Polygon Region</source>
        <translation>Zone polygonale</translation>
    </message>
    <message>
        <source>&amp;Trace Region</source>
        <translation>&amp;Détourer une zone</translation>
    </message>
    <message>
        <source>Trace a Region from the Picture (T)</source>
        <translation>Détourer une zone dans l&apos;image (T)</translation>
    </message>
    <message>
        <source>Trace &amp;All Regions...</source>
        <translation>Détourer &amp;toutes les zones...</translation>
    </message>
    <message>
        <source>Map &amp;Properties...</source>
        <translation>&amp;Propriétés de la carte...</translation>
    </message>
    <message>
        <source>&amp;Generate Image Map</source>
        <translation>&amp;Générer la carte cliquable</translation>
    </message>
    <message>
        <source>Generate Image Map</source>
        <translation>Générer la carte cliquable</translation>
    </message>
    <message>
        <source>Preview in Browser</source>
        <translation>Aperçu dans le navigateur</translation>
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
        <translation>Taille normale</translation>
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
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>A&amp;juster à la fenêtre</translation>
    </message>
    <message>
        <source>View HTML Help</source>
        <translation>Afficher l&apos;aide HTML</translation>
    </message>
    <message>
        <source>Visit Talvex Online</source>
        <translation>Visiter Talvex en ligne</translation>
    </message>
    <message>
        <source>Send a Support Request to Talvex</source>
        <translation>Envoyer une demande d&apos;assistance à Talvex</translation>
    </message>
    <message>
        <source>&amp;About Linkweave</source>
        <translation>À &amp;propos de Linkweave</translation>
    </message>
    <message>
        <source>Delete Map Element</source>
        <translation>Supprimer l&apos;élément de carte</translation>
    </message>
    <message>
        <source>Edit Map Element</source>
        <translation>Modifier l&apos;élément de carte</translation>
    </message>
    <message>
        <source>Bring to &amp;Front</source>
        <translation>Mettre au &amp;premier plan</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>Send to &amp;Back</source>
        <translation>Mettre à l&apos;&amp;arrière-plan</translation>
    </message>
    <message>
        <source>Import Regions from S&amp;VG...</source>
        <translation>Importer des zones depuis S&amp;VG...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>Other Map of This Page...</source>
        <translation>Autre carte de cette page...</translation>
    </message>
</context>
<context>
    <name>TCommands</name>
    <message>
        <source>Paste Region</source>
        <translation>Coller la zone</translation>
    </message>
    <message numerus="yes">
        <source>Paste %n Regions</source>
        <translation>
            <numerusform>Coller %n zone</numerusform>
            <numerusform>Coller %n zones</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the pasted regions...</source>
        <translation>Lecture des zones collées...</translation>
    </message>
    <message>
        <source>Reading the pasted HTML...</source>
        <translation>Lecture du HTML collé...</translation>
    </message>
    <message>
        <source>Talvex Map File (*.lwm)</source>
        <translation>Fichier de carte Talvex (*.lwm)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save Image Map File</source>
        <translation>Enregistrer le fichier de carte</translation>
    </message>
    <message>
        <source>Open Image Map</source>
        <translation>Ouvrir une carte cliquable</translation>
    </message>
    <message>
        <source>Image Map</source>
        <translation>Carte cliquable</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has been modified, save?</source>
        <translation>« %1 » a été modifié. Enregistrer ?</translation>
    </message>
    <message>
        <source>Import HTML Map</source>
        <translation>Importer une carte HTML</translation>
    </message>
    <message>
        <source>Reading the page...</source>
        <translation>Lecture de la page...</translation>
    </message>
    <message>
        <source>Importing the map...</source>
        <translation>Importation de la carte...</translation>
    </message>
    <message>
        <source>1 area</source>
        <translation>1 zone</translation>
    </message>
    <message numerus="yes">
        <source>%n areas</source>
        <translation>
            <numerusform>%n zone</numerusform>
            <numerusform>%n zones</numerusform>
        </translation>
    </message>
    <message>
        <source>without a picture</source>
        <translation>sans image</translation>
    </message>
    <message>
        <source>on %1</source>
        <translation>sur %1</translation>
    </message>
    <message>
        <source>The map was imported with these changes:
</source>
        <translation>La carte a été importée avec ces modifications :
</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>The map&apos;s picture cannot be shown; its regions are drawn on a plain canvas.</source>
        <translation>L&apos;image de la carte ne peut pas être affichée ; ses zones sont dessinées sur un fond uni.</translation>
    </message>
    <message>
        <source>Reading the picture...</source>
        <translation>Lecture de l&apos;image...</translation>
    </message>
    <message>
        <source>The picture of this map cannot be shown:
%1

Do you want to locate it?</source>
        <translation>L&apos;image de cette carte ne peut pas être affichée :
%1

Voulez-vous la rechercher ?</translation>
    </message>
    <message>
        <source>Locate the Map&apos;s Picture</source>
        <translation>Rechercher l&apos;image de la carte</translation>
    </message>
    <message>
        <source>About Talvex Linkweave</source>
        <translation>À propos de Talvex Linkweave</translation>
    </message>
    <message>
        <source>&lt;b&gt;Talvex Linkweave&lt;/b&gt;&lt;br&gt;Version %1&lt;br&gt;&lt;br&gt;An editor for client-side HTML image maps.</source>
        <translation>&lt;b&gt;Talvex Linkweave&lt;/b&gt;&lt;br&gt;Version %1&lt;br&gt;&lt;br&gt;Un éditeur de cartes cliquables HTML côté client.</translation>
    </message>
    <message>
        <source>There is No Map Elements in this Image Map</source>
        <translation>Cette carte cliquable ne contient aucun élément</translation>
    </message>
    <message>
        <source>This map names no picture file, so the preview shows no picture.</source>
        <translation>Cette carte n&apos;indique aucun fichier image : l&apos;aperçu n&apos;affiche donc pas d&apos;image.</translation>
    </message>
    <message>
        <source>Are You Sure You want to Delete the Map Element?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;élément de carte ?</translation>
    </message>
    <message numerus="yes">
        <source>This page holds %n image maps. Which one?</source>
        <translation>
            <numerusform>Cette page contient %n carte cliquable. Laquelle ?</numerusform>
            <numerusform>Cette page contient %n cartes cliquables. Laquelle ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are You Sure You want to Delete the %n Map Elements?</source>
        <translation>
            <numerusform>Voulez-vous vraiment supprimer les %n élément de carte ?</numerusform>
            <numerusform>Voulez-vous vraiment supprimer les %n éléments de carte ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the pasted map...</source>
        <translation>Lecture de la carte collée...</translation>
    </message>
    <message>
        <source>1 region</source>
        <translation>1 zone</translation>
    </message>
    <message numerus="yes">
        <source>%n regions</source>
        <translation>
            <numerusform>%n zone</numerusform>
            <numerusform>%n zones</numerusform>
        </translation>
    </message>
    <message>
        <source>1 region left out: the map holds no more.</source>
        <translation>1 zone laissée de côté : la carte n&apos;en contient pas davantage.</translation>
    </message>
    <message numerus="yes">
        <source>%n regions left out: the map holds no more.</source>
        <translation>
            <numerusform>%n zone laissée de côté : la carte n&apos;en contient pas davantage.</numerusform>
            <numerusform>%n zones laissées de côté : la carte n&apos;en contient pas davantage.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wiki and Map Files (*.wiki *.txt *.map)</source>
        <translation>Fichiers wiki et de carte (*.wiki *.txt *.map)</translation>
    </message>
    <message>
        <source>HTML Pages (*.html *.htm *.xhtml *.shtml)</source>
        <translation>Pages HTML (*.html *.htm *.xhtml *.shtml)</translation>
    </message>
    <message>
        <source>Maps and Pages (*.lwm *.html *.htm *.xhtml *.shtml *.wiki *.txt *.map)</source>
        <translation>Cartes et pages (*.lwm *.html *.htm *.xhtml *.shtml *.wiki *.txt *.map)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exporté vers %1</translation>
    </message>
    <message>
        <source>The map was exported with these changes:
</source>
        <translation>La carte a été exportée avec ces modifications :
</translation>
    </message>
    <message>
        <source>Reading the map...</source>
        <translation>Lecture de la carte...</translation>
    </message>
    <message>
        <source>%1 holds no other image map.</source>
        <translation>%1 ne contient aucune autre carte cliquable.</translation>
    </message>
    <message>
        <source>Other Map of This Page</source>
        <translation>Autre carte de cette page</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was opened.

Overwrite it with this map in the page as it was opened, reload it and lose the changes made here, or cancel?</source>
        <translation>%1 a été modifié sur le disque depuis son ouverture.

L&apos;écraser avec cette carte dans la page telle qu&apos;elle a été ouverte, le recharger et perdre les modifications faites ici, ou annuler ?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Writing the page...</source>
        <translation>Écriture de la page...</translation>
    </message>
    <message>
        <source>

Do you want to save the map as a map file?</source>
        <translation>

Voulez-vous enregistrer la carte dans un fichier de carte ?</translation>
    </message>
    <message>
        <source>The page had no image map named &quot;%1&quot;; the picture and the map went in before its &lt;/body&gt;.</source>
        <translation>La page n&apos;avait aucune carte cliquable nommée « %1 » ; l&apos;image et la carte ont été insérées avant son &lt;/body&gt;.</translation>
    </message>
    <message>
        <source>SVG Drawings (*.svg)</source>
        <translation>Dessins SVG (*.svg)</translation>
    </message>
    <message>
        <source>Import Regions from SVG</source>
        <translation>Importer des zones depuis SVG</translation>
    </message>
    <message>
        <source>Reading the drawing...</source>
        <translation>Lecture du dessin...</translation>
    </message>
    <message>
        <source>Import %1 from SVG</source>
        <translation>Importer %1 depuis SVG</translation>
    </message>
    <message>
        <source>Trace All Regions (%1)</source>
        <translation>Détourer toutes les zones (%1)</translation>
    </message>
    <message>
        <source>%1 is a longer path than the 255 bytes a map holds</source>
        <translation>%1 est un chemin plus long que les 255 octets qu&apos;une carte peut contenir</translation>
    </message>
</context>
<context>
    <name>TCoordinateTable</name>
    <message>
        <source>Left, top</source>
        <translation>Gauche, haut</translation>
    </message>
    <message>
        <source>Width, height</source>
        <translation>Largeur, hauteur</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Corner %1</source>
        <translation>Sommet %1</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Centre X</source>
        <translation>Centre X</translation>
    </message>
    <message>
        <source>Centre Y</source>
        <translation>Centre Y</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3</source>
        <translation>%1 doit être un nombre entier de %2 à %3</translation>
    </message>
    <message>
        <source>The region would reach beyond the coordinates a map holds</source>
        <translation>La zone dépasserait les coordonnées qu&apos;une carte peut contenir</translation>
    </message>
</context>
<context>
    <name>TDisplayOptions</name>
    <message>
        <source>Scale &amp;with the picture</source>
        <translation>S&apos;adapter à la &amp;taille de l&apos;image</translation>
    </message>
    <message>
        <source>Modern pages keep the regions on the picture at any displayed size</source>
        <translation>Les pages modernes gardent les zones sur l&apos;image à toute taille d&apos;affichage</translation>
    </message>
    <message>
        <source>&amp;Highlight regions</source>
        <translation>&amp;Mettre les zones en évidence</translation>
    </message>
    <message>
        <source>Pages outline a region on hover and keyboard focus</source>
        <translation>Les pages soulignent le contour d&apos;une zone au survol et au focus clavier</translation>
    </message>
    <message>
        <source>Highlight &amp;Colour...</source>
        <translation>&amp;Couleur de mise en évidence...</translation>
    </message>
    <message>
        <source>Fill &amp;Opacity</source>
        <translation>&amp;Opacité du remplissage</translation>
    </message>
    <message>
        <source>Highlight Colour</source>
        <translation>Couleur de mise en évidence</translation>
    </message>
</context>
<context>
    <name>TElementDialog</name>
    <message>
        <source>Map Element Information</source>
        <translation>Informations sur l&apos;élément de carte</translation>
    </message>
    <message>
        <source>&amp;No link</source>
        <translation>&amp;Aucun lien</translation>
    </message>
    <message>
        <source>An area that links nowhere and covers what lies below it</source>
        <translation>Une zone qui ne mène nulle part et recouvre ce qui se trouve en dessous</translation>
    </message>
    <message>
        <source>Please Enter the URL for This Link</source>
        <translation>Saisissez l&apos;URL de ce lien</translation>
    </message>
    <message>
        <source>What is the Target Frame for the Link?</source>
        <translation>Quel est le cadre cible du lien ?</translation>
    </message>
    <message>
        <source>What Would You Like Displayed When the Mouse is Over the Link?</source>
        <translation>Que faut-il afficher quand la souris survole le lien ?</translation>
    </message>
    <message>
        <source>What Pop-Up Text would you like?</source>
        <translation>Quel texte d&apos;info-bulle souhaitez-vous ?</translation>
    </message>
    <message>
        <source>Coordinates in picture pixels</source>
        <translation>Coordonnées en pixels de l&apos;image</translation>
    </message>
    <message>
        <source>You Must Specify a Link</source>
        <translation>Vous devez indiquer un lien</translation>
    </message>
    <message>
        <source>Other attributes of the area</source>
        <translation>Autres attributs de la zone</translation>
    </message>
    <message>
        <source>(several)</source>
        <translation>(plusieurs)</translation>
    </message>
</context>
<context>
    <name>TElementList</name>
    <message>
        <source>(no link)</source>
        <translation>(aucun lien)</translation>
    </message>
    <message>
        <source>Map elements</source>
        <translation>Éléments de la carte</translation>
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
        <translation>Cadre cible</translation>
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
        <translation>Exporter</translation>
    </message>
    <message>
        <source>&amp;Format</source>
        <translation>&amp;Format</translation>
    </message>
    <message>
        <source>&amp;Wiki address (links under it become wiki links)</source>
        <translation>Adresse du &amp;wiki (les liens qui en dépendent deviennent des liens wiki)</translation>
    </message>
</context>
<context>
    <name>TExportFormat</name>
    <message>
        <source>HTML page, classic</source>
        <translation>Page HTML, classique</translation>
    </message>
    <message>
        <source>HTML page, modern</source>
        <translation>Page HTML, moderne</translation>
    </message>
    <message>
        <source>HTML page, SVG</source>
        <translation>Page HTML, SVG</translation>
    </message>
    <message>
        <source>MediaWiki image map</source>
        <translation>Carte cliquable MediaWiki</translation>
    </message>
    <message>
        <source>NCSA map file</source>
        <translation>Fichier de carte NCSA</translation>
    </message>
    <message>
        <source>CERN map file</source>
        <translation>Fichier de carte CERN</translation>
    </message>
</context>
<context>
    <name>TFinding</name>
    <message>
        <source>Its rectangle has no width or no height; a browser never follows it.</source>
        <translation>Son rectangle n&apos;a pas de largeur ou pas de hauteur ; un navigateur ne le suit jamais.</translation>
    </message>
    <message>
        <source>Its circle has a radius of 0; a browser never follows it.</source>
        <translation>Son cercle a un rayon nul ; un navigateur ne le suit jamais.</translation>
    </message>
    <message>
        <source>Its polygon has fewer than 3 distinct corners; a browser never follows it.</source>
        <translation>Son polygone a moins de 3 sommets distincts ; un navigateur ne le suit jamais.</translation>
    </message>
    <message>
        <source>Its link holds the control character %1, which no page may hold; the page leaves it out.</source>
        <translation>Son lien contient le caractère de contrôle %1, qu&apos;aucune page ne peut contenir ; la page l&apos;omet.</translation>
    </message>
    <message>
        <source>Its link holds a double quote, which ends its attribute early.</source>
        <translation>Son lien contient un guillemet droit, qui termine son attribut trop tôt.</translation>
    </message>
    <message>
        <source>Its target frame holds the control character %1, which no page may hold; the page leaves it out.</source>
        <translation>Son cadre cible contient le caractère de contrôle %1, qu&apos;aucune page ne peut contenir ; la page l&apos;omet.</translation>
    </message>
    <message>
        <source>Its target frame holds a double quote, which ends its attribute early.</source>
        <translation>Son cadre cible contient un guillemet droit, qui termine son attribut trop tôt.</translation>
    </message>
    <message>
        <source>Its ALT text holds the control character %1, which no page may hold; the page leaves it out.</source>
        <translation>Son texte ALT contient le caractère de contrôle %1, qu&apos;aucune page ne peut contenir ; la page l&apos;omet.</translation>
    </message>
    <message>
        <source>Its ALT text holds a double quote, which ends its attribute early.</source>
        <translation>Son texte ALT contient un guillemet droit, qui termine son attribut trop tôt.</translation>
    </message>
    <message>
        <source>Its mouse-over text holds the control character %1, which no page may hold; the page leaves it out.</source>
        <translation>Son texte de survol contient le caractère de contrôle %1, qu&apos;aucune page ne peut contenir ; la page l&apos;omet.</translation>
    </message>
    <message>
        <source>Its mouse-over text holds a double quote, which ends its attribute early.</source>
        <translation>Son texte de survol contient un guillemet droit, qui termine son attribut trop tôt.</translation>
    </message>
    <message>
        <source>Its name holds the control character %1, which no page may hold; the page leaves it out.</source>
        <translation>Son nom contient le caractère de contrôle %1, qu&apos;aucune page ne peut contenir ; la page l&apos;omet.</translation>
    </message>
    <message>
        <source>Its name holds a double quote, which ends its attribute early.</source>
        <translation>Son nom contient un guillemet droit, qui termine son attribut trop tôt.</translation>
    </message>
    <message>
        <source>Its picture path holds the control character %1, which no page may hold; the page leaves it out.</source>
        <translation>Son chemin d&apos;image contient le caractère de contrôle %1, qu&apos;aucune page ne peut contenir ; la page l&apos;omet.</translation>
    </message>
    <message>
        <source>Its picture path holds a double quote, which ends its attribute early.</source>
        <translation>Son chemin d&apos;image contient un guillemet droit, qui termine son attribut trop tôt.</translation>
    </message>
    <message>
        <source>Its default link holds the control character %1, which no page may hold; the page leaves it out.</source>
        <translation>Son lien par défaut contient le caractère de contrôle %1, qu&apos;aucune page ne peut contenir ; la page l&apos;omet.</translation>
    </message>
    <message>
        <source>Its default link holds a double quote, which ends its attribute early.</source>
        <translation>Son lien par défaut contient un guillemet droit, qui termine son attribut trop tôt.</translation>
    </message>
    <message>
        <source>Its picture description holds the control character %1, which no page may hold; the page leaves it out.</source>
        <translation>Sa description d&apos;image contient le caractère de contrôle %1, qu&apos;aucune page ne peut contenir ; la page l&apos;omet.</translation>
    </message>
    <message>
        <source>Its picture description holds a double quote, which ends its attribute early.</source>
        <translation>Sa description d&apos;image contient un guillemet droit, qui termine son attribut trop tôt.</translation>
    </message>
    <message>
        <source>Its mouse-over text holds an apostrophe, which ends the status-bar script early.</source>
        <translation>Son texte de survol contient une apostrophe, qui termine trop tôt le script de la barre d&apos;état.</translation>
    </message>
    <message>
        <source>The picture cannot be read, so its size cannot be written and the regions are not checked against it.</source>
        <translation>L&apos;image ne peut pas être lue : sa taille ne peut donc pas être écrite et les zones ne sont pas vérifiées par rapport à elle.</translation>
    </message>
    <message>
        <source>The picture has no description; give it one in Map Properties.</source>
        <translation>L&apos;image n&apos;a pas de description ; donnez-lui-en une dans les propriétés de la carte.</translation>
    </message>
    <message>
        <source>The page language &quot;%1&quot; is not a well-formed BCP 47 language tag, so browsers and screen readers cannot use it; correct it in Map Properties (en, pt-BR, zh-Hant-TW).</source>
        <translation>La langue de la page « %1 » n&apos;est pas une étiquette de langue BCP 47 bien formée : les navigateurs et les lecteurs d&apos;écran ne peuvent donc pas l&apos;utiliser ; corrigez-la dans les propriétés de la carte (fr, pt-BR, zh-Hant-TW).</translation>
    </message>
    <message>
        <source>1 region has a mouse-over text, which goes to the status bar, and current browsers ignore that; the modern style shows it as a tooltip.</source>
        <translation>1 zone a un texte de survol, qui va dans la barre d&apos;état, ce que les navigateurs actuels ignorent ; le style moderne l&apos;affiche comme info-bulle.</translation>
    </message>
    <message numerus="yes">
        <source>%n regions have a mouse-over text, which goes to the status bar, and current browsers ignore that; the modern style shows it as a tooltip.</source>
        <translation>
            <numerusform>%n zone a un texte de survol, qui va dans la barre d&apos;état, ce que les navigateurs actuels ignorent ; le style moderne l&apos;affiche comme info-bulle.</numerusform>
            <numerusform>%n zones ont un texte de survol, qui va dans la barre d&apos;état, ce que les navigateurs actuels ignorent ; le style moderne l&apos;affiche comme info-bulle.</numerusform>
        </translation>
    </message>
    <message>
        <source>The map scales with the picture, but the picture&apos;s size cannot be read, so its img has no width and height: the page moves as the picture loads, and the regions follow it only once it has.</source>
        <translation>La carte s&apos;adapte à l&apos;image, mais la taille de l&apos;image ne peut pas être lue : son img n&apos;a donc ni largeur ni hauteur ; la page bouge pendant le chargement de l&apos;image et les zones ne la suivent qu&apos;une fois celle-ci chargée.</translation>
    </message>
    <message>
        <source>The map scales with the picture, but the picture cannot be found, so a page has no picture for the regions to follow.</source>
        <translation>La carte s&apos;adapte à l&apos;image, mais l&apos;image est introuvable : une page n&apos;a donc pas d&apos;image que les zones puissent suivre.</translation>
    </message>
    <message>
        <source>It lies wholly outside the picture.</source>
        <translation>Elle se trouve entièrement hors de l&apos;image.</translation>
    </message>
    <message>
        <source>Earlier regions cover it entirely, so a browser never follows it.</source>
        <translation>Des zones précédentes la recouvrent entièrement : un navigateur ne la suit donc jamais.</translation>
    </message>
    <message>
        <source>It has no ALT text, which screen readers need.</source>
        <translation>Elle n&apos;a pas de texte ALT, dont les lecteurs d&apos;écran ont besoin.</translation>
    </message>
    <message>
        <source>Its link is empty.</source>
        <translation>Son lien est vide.</translation>
    </message>
    <message>
        <source>Region %1 was not checked for reachability: the map&apos;s outlines are too detailed to check it quickly.</source>
        <translation>L&apos;accessibilité de la zone %1 n&apos;a pas été vérifiée : les contours de la carte sont trop détaillés pour la vérifier rapidement.</translation>
    </message>
    <message>
        <source>Regions %1 to %2 were not checked for reachability: the map&apos;s outlines are too detailed to check them all quickly.</source>
        <translation>L&apos;accessibilité des zones %1 à %2 n&apos;a pas été vérifiée : les contours de la carte sont trop détaillés pour toutes les vérifier rapidement.</translation>
    </message>
</context>
<context>
    <name>TFindingCode</name>
    <message>
        <source>breaks-markup</source>
        <translation>casse le balisage</translation>
    </message>
    <message>
        <source>picture-missing</source>
        <translation>image manquante</translation>
    </message>
    <message>
        <source>missing-picture-alt</source>
        <translation>description d&apos;image manquante</translation>
    </message>
    <message>
        <source>bad-language</source>
        <translation>langue mal formée</translation>
    </message>
    <message>
        <source>status-script</source>
        <translation>script de barre d&apos;état</translation>
    </message>
    <message>
        <source>responsive-no-size</source>
        <translation>adaptable sans taille</translation>
    </message>
    <message>
        <source>responsive-picture-missing</source>
        <translation>adaptable sans image</translation>
    </message>
    <message>
        <source>empty-shape</source>
        <translation>forme vide</translation>
    </message>
    <message>
        <source>outside-picture</source>
        <translation>hors de l&apos;image</translation>
    </message>
    <message>
        <source>unreachable</source>
        <translation>inaccessible</translation>
    </message>
    <message>
        <source>missing-alt</source>
        <translation>texte ALT manquant</translation>
    </message>
    <message>
        <source>empty-link</source>
        <translation>lien vide</translation>
    </message>
    <message>
        <source>reach-unchecked</source>
        <translation>accessibilité non vérifiée</translation>
    </message>
</context>
<context>
    <name>TFormDialog</name>
    <message>
        <source>Choose the picture with the button on the right</source>
        <translation>Choisissez l&apos;image avec le bouton de droite</translation>
    </message>
    <message>
        <source>Choose the Picture</source>
        <translation>Choisir l&apos;image</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TGenerateWindow</name>
    <message>
        <source>Generated Image Map</source>
        <translation>Carte cliquable générée</translation>
    </message>
    <message>
        <source>Generated HTML</source>
        <translation>HTML généré</translation>
    </message>
    <message>
        <source>Copy To Clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Your Image Map has been Copied to the Clipboard</source>
        <translation>Votre carte cliquable a été copiée dans le presse-papiers</translation>
    </message>
    <message>
        <source>MediaWiki image map</source>
        <translation>Carte cliquable MediaWiki</translation>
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
        <translation>&amp;Style :</translation>
    </message>
    <message>
        <source>Script in a s&amp;eparate file</source>
        <translation>Script dans un fichier s&amp;éparé</translation>
    </message>
    <message>
        <source>For sites whose Content Security Policy forbids inline script</source>
        <translation>Pour les sites dont la Content Security Policy interdit les scripts en ligne</translation>
    </message>
    <message>
        <source>Script file name</source>
        <translation>Nom du fichier de script</translation>
    </message>
    <message>
        <source>Save Sc&amp;ript...</source>
        <translation>Enregistrer le sc&amp;ript...</translation>
    </message>
    <message>
        <source>Save Script</source>
        <translation>Enregistrer le script</translation>
    </message>
    <message>
        <source>JavaScript (*.js);;All Files (*)</source>
        <translation>JavaScript (*.js);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>THtmlHelpGateway</name>
    <message>
        <source>Linkweave Help</source>
        <translation>Aide de Linkweave (en anglais uniquement)</translation>
    </message>
</context>
<context>
    <name>TImageMap</name>
    <message>
        <source>This map has polygons of more than 199 corners. Older versions of Linkweave open them simplified to 199, and the HTML they write follows the simplified outlines.</source>
        <translation>Cette carte contient des polygones de plus de 199 sommets. Les versions antérieures de Linkweave les ouvrent simplifiés à 199, et le HTML qu&apos;elles écrivent suit les contours simplifiés.</translation>
    </message>
    <message>
        <source>A map holds at most 10,000 regions.</source>
        <translation>Une carte contient au plus 10 000 zones.</translation>
    </message>
    <message>
        <source>A polygon holds at most 10,000 corners, and a map 1,000,000 in all.</source>
        <translation>Un polygone contient au plus 10 000 sommets, et une carte 1 000 000 au total.</translation>
    </message>
    <message>
        <source>This map has more than 100 regions. Older versions of Linkweave open only its first 100, and the HTML they write links those alone.</source>
        <translation>Cette carte contient plus de 100 zones. Les versions antérieures de Linkweave n&apos;ouvrent que les 100 premières, et le HTML qu&apos;elles écrivent ne relie que celles-ci.</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Recent &amp;Maps</source>
        <translation>Cartes &amp;récentes</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Image Map</source>
        <translation>&amp;Carte cliquable</translation>
    </message>
    <message>
        <source>&amp;Arrange</source>
        <translation>&amp;Organiser</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Trace tolerance</source>
        <translation>Tolérance du détourage</translation>
    </message>
    <message>
        <source>Trace tolerance: how far a colour may differ from the clicked one (0 to 255) and still belong to the traced region</source>
        <translation>Tolérance du détourage : de combien une couleur peut différer de celle cliquée (0 à 255) tout en appartenant à la zone détourée</translation>
    </message>
    <message>
        <source>&amp;Checks Panel</source>
        <translation>Panneau des &amp;vérifications</translation>
    </message>
    <message>
        <source>Grid Spacing</source>
        <translation>Espacement de la grille</translation>
    </message>
    <message>
        <source>Grid spacing in picture pixels:</source>
        <translation>Espacement de la grille en pixels de l&apos;image :</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler : %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir : %1</translation>
    </message>
    <message>
        <source>The oldest step of the history can no longer be undone: it holds at most %1 MB.</source>
        <translation>L&apos;étape la plus ancienne de l&apos;historique ne peut plus être annulée : il contient au plus %1 Mo.</translation>
    </message>
    <message numerus="yes">
        <source>The %n oldest steps of the history can no longer be undone: it holds at most %1 MB.</source>
        <translation>
            <numerusform>La %n étape la plus ancienne de l&apos;historique ne peut plus être annulée : il contient au plus %1 Mo.</numerusform>
            <numerusform>Les %n étapes les plus anciennes de l&apos;historique ne peuvent plus être annulées : il contient au plus %1 Mo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMapEditor</name>
    <message>
        <source> (default)</source>
        <translation> (par défaut)</translation>
    </message>
</context>
<context>
    <name>TMapEditorDocument</name>
    <message>
        <source>Draw Region %1</source>
        <translation>Dessiner la zone %1</translation>
    </message>
</context>
<context>
    <name>TMapPropertiesDialog</name>
    <message>
        <source>Map Properties</source>
        <translation>Propriétés de la carte</translation>
    </message>
    <message>
        <source>Image Map &amp;Name</source>
        <translation>&amp;Nom de la carte cliquable</translation>
    </message>
    <message>
        <source>&amp;Default URL</source>
        <translation>URL par &amp;défaut</translation>
    </message>
    <message>
        <source>Picture &amp;Description (its alt text in modern and SVG pages)</source>
        <translation>Des&amp;cription de l&apos;image (son texte alternatif dans les pages modernes et SVG)</translation>
    </message>
    <message>
        <source>Page &amp;Language (a tag such as en or pt-BR)</source>
        <translation>&amp;Langue de la page (une étiquette comme fr ou pt-BR)</translation>
    </message>
    <message>
        <source>the system&apos;s: %1</source>
        <translation>celle du système : %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a well-formed BCP 47 language tag; give one such as en, pt-BR or zh-Hant-TW, or leave the field empty for the system&apos;s language</source>
        <translation>« %1 » n&apos;est pas une étiquette de langue BCP 47 bien formée ; indiquez-en une comme fr, pt-BR ou zh-Hant-TW, ou laissez le champ vide pour la langue du système</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>&amp;Image</translation>
    </message>
    <message>
        <source>Modern and SVG Pages</source>
        <translation>Pages modernes et SVG</translation>
    </message>
</context>
<context>
    <name>TMessage</name>
    <message>
        <source>The regions on the clipboard are too many to paste</source>
        <translation>Le presse-papiers contient trop de zones pour les coller</translation>
    </message>
    <message>
        <source>The clipboard</source>
        <translation>Le presse-papiers</translation>
    </message>
    <message>
        <source>The clipboard holds no regions</source>
        <translation>Le presse-papiers ne contient aucune zone</translation>
    </message>
    <message>
        <source>The HTML on the clipboard is too long to paste</source>
        <translation>Le HTML du presse-papiers est trop long pour être collé</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1 is an %2 picture, not a map file. To draw a map over it, use File &gt; New Image Map</source>
        <translation>%1 est une image %2, pas un fichier de carte. Pour dessiner une carte dessus, utilisez Fichier &gt; Nouvelle carte cliquable</translation>
    </message>
    <message>
        <source>%1 is a %2 picture, not a map file. To draw a map over it, use File &gt; New Image Map</source>
        <translation>%1 est une image %2, pas un fichier de carte. Pour dessiner une carte dessus, utilisez Fichier &gt; Nouvelle carte cliquable</translation>
    </message>
    <message>
        <source>The map names no picture</source>
        <translation>La carte n&apos;indique aucune image</translation>
    </message>
    <message>
        <source>a map text</source>
        <translation>un texte de carte</translation>
    </message>
    <message>
        <source>a page</source>
        <translation>une page</translation>
    </message>
    <message>
        <source>an SVG drawing</source>
        <translation>un dessin SVG</translation>
    </message>
    <message>
        <source>Cannot create a preview folder in %1: %2</source>
        <translation>Impossible de créer un dossier d&apos;aperçu dans %1 : %2</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2: %3</source>
        <translation>Impossible de copier %1 vers %2 : %3</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Erreur d&apos;écriture</translation>
    </message>
    <message>
        <source>AVIF error: %1</source>
        <translation>Erreur AVIF : %1</translation>
    </message>
    <message>
        <source>it is made of %1 AV1 tiles, more than the %2 that a picture of %3 x %4 pixels may have, one for each %5 pixels</source>
        <translation>elle se compose de %1 tuiles AV1, plus que les %2 qu&apos;une image de %3 × %4 pixels peut avoir, une par tranche de %5 pixels</translation>
    </message>
    <message>
        <source>AVIF error: %1; the frame is damaged or larger than the %2 x %3 pixels its header declares</source>
        <translation>Erreur AVIF : %1 ; l&apos;image est endommagée ou plus grande que les %2 × %3 pixels déclarés par son en-tête</translation>
    </message>
    <message>
        <source>its frame is %1 x %2 pixels where its header declares %3 x %4</source>
        <translation>son image fait %1 × %2 pixels alors que son en-tête déclare %3 × %4</translation>
    </message>
    <message>
        <source>GIF error %1</source>
        <translation>Erreur GIF %1</translation>
    </message>
    <message>
        <source>Not enough memory for a picture of %1 x %2 pixels</source>
        <translation>Mémoire insuffisante pour une image de %1 × %2 pixels</translation>
    </message>
    <message>
        <source>The picture was not read to its end</source>
        <translation>L&apos;image n&apos;a pas été lue jusqu&apos;au bout</translation>
    </message>
    <message>
        <source>JPEG error: the picture has more than %1 scans</source>
        <translation>Erreur JPEG : l&apos;image comporte plus de %1 balayages</translation>
    </message>
    <message>
        <source>JPEG error #%1: %2</source>
        <translation>Erreur JPEG n° %1 : %2</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>Erreur JPEG n° %1</translation>
    </message>
    <message>
        <source>its EXIF directories nest more than %1 deep</source>
        <translation>ses répertoires EXIF sont imbriqués sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>its EXIF data points to one directory twice</source>
        <translation>ses données EXIF pointent deux fois vers le même répertoire</translation>
    </message>
    <message>
        <source>its EXIF data has more than %1 entries</source>
        <translation>ses données EXIF comptent plus de %1 entrées</translation>
    </message>
    <message>
        <source>%1 cannot be read as a %2 picture (%3)</source>
        <translation>%1 ne peut pas être lu comme une image %2 (%3)</translation>
    </message>
    <message>
        <source>%1 is no picture of a kind this editor reads (GIF, JPEG, PNG, WebP, AVIF or SVG)</source>
        <translation>%1 n&apos;est pas une image d&apos;un format que cet éditeur sait lire (GIF, JPEG, PNG, WebP, AVIF ou SVG)</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>a picture</source>
        <translation>une image</translation>
    </message>
    <message>
        <source>%1 declares a picture of %2 x %3 pixels, larger than the 100 megapixels and 32,767 pixels a side this editor opens</source>
        <translation>%1 déclare une image de %2 × %3 pixels, plus grande que les 100 mégapixels et 32 767 pixels de côté que cet éditeur ouvre</translation>
    </message>
    <message>
        <source>not an SVG drawing</source>
        <translation>pas un dessin SVG</translation>
    </message>
    <message>
        <source>%1 cannot be read as an SVG picture (%2)</source>
        <translation>%1 ne peut pas être lu comme une image SVG (%2)</translation>
    </message>
    <message>
        <source>%1 is an SVG picture of no size</source>
        <translation>%1 est une image SVG sans taille</translation>
    </message>
    <message>
        <source>no region with clear edges here; lower or raise the tolerance</source>
        <translation>Aucune zone aux bords nets ici ; baissez ou augmentez la tolérance</translation>
    </message>
    <message>
        <source>WebP error: %1</source>
        <translation>Erreur WebP : %1</translation>
    </message>
    <message>
        <source>display.%1 is not true or false</source>
        <translation>display.%1 ne vaut ni true ni false</translation>
    </message>
    <message>
        <source>display.colour is not a colour such as &quot;#1a73e8&quot;</source>
        <translation>display.colour n&apos;est pas une couleur comme « #1a73e8 »</translation>
    </message>
    <message>
        <source>display.opacity is not a whole number from 0 to 100</source>
        <translation>display.opacity n&apos;est pas un nombre entier de 0 à 100</translation>
    </message>
    <message>
        <source>display is not a JSON object</source>
        <translation>display n&apos;est pas un objet JSON</translation>
    </message>
    <message>
        <source>it has %1 other attributes, more than the %2 an element keeps</source>
        <translation>il y a %1 autres attributs, plus que les %2 qu&apos;un élément garde</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no attribute name</source>
        <translation>« %1 » n&apos;est pas un nom d&apos;attribut</translation>
    </message>
    <message>
        <source>it has the attribute &quot;%1&quot; twice</source>
        <translation>l&apos;attribut « %1 » y figure deux fois</translation>
    </message>
    <message>
        <source>its attribute &quot;%1&quot; is longer than the %2 bytes an attribute keeps</source>
        <translation>son attribut « %1 » dépasse les %2 octets qu&apos;un attribut peut garder</translation>
    </message>
    <message>
        <source>%1 is not a text</source>
        <translation>%1 n&apos;est pas un texte</translation>
    </message>
    <message>
        <source>noLink is not a list of regions</source>
        <translation>noLink n&apos;est pas une liste de zones</translation>
    </message>
    <message>
        <source>noLink holds %1, which is no region after the one before</source>
        <translation>noLink contient %1, qui n&apos;est pas une zone après la précédente</translation>
    </message>
    <message>
        <source>an attribute list is no list</source>
        <translation>une liste d&apos;attributs n&apos;est pas une liste</translation>
    </message>
    <message>
        <source>an attribute is not [name, value]</source>
        <translation>un attribut n&apos;est pas de la forme [name, value]</translation>
    </message>
    <message>
        <source>attributes is not an object</source>
        <translation>attributes n&apos;est pas un objet</translation>
    </message>
    <message>
        <source>attributes names &quot;%1&quot;, which is no region</source>
        <translation>attributes désigne « %1 », qui n&apos;est pas une zone</translation>
    </message>
    <message>
        <source>its extension block is damaged (%1) and was ignored</source>
        <translation>son bloc d&apos;extension est endommagé (%1) et a été ignoré</translation>
    </message>
    <message>
        <source>its extension block is cut short and was ignored</source>
        <translation>son bloc d&apos;extension est tronqué et a été ignoré</translation>
    </message>
    <message>
        <source>its extension block is of version %1, which this Linkweave does not know, and was ignored</source>
        <translation>son bloc d&apos;extension est de la version %1, que ce Linkweave ne connaît pas, et a été ignoré</translation>
    </message>
    <message>
        <source>it holds no JSON object</source>
        <translation>il ne contient aucun objet JSON</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>element %1</source>
        <translation>élément %1</translation>
    </message>
    <message>
        <source>element %1, point %2</source>
        <translation>élément %1, point %2</translation>
    </message>
    <message>
        <source>shape must be &quot;rect&quot;, &quot;circle&quot;, &quot;poly&quot; or a whole number from 0 to 255</source>
        <translation>shape doit valoir « rect », « circle », « poly » ou un nombre entier de 0 à 255</translation>
    </message>
    <message>
        <source>%1 must be a text</source>
        <translation>%1 doit être un texte</translation>
    </message>
    <message>
        <source>%1 holds the control character %2, which no page may hold</source>
        <translation>%1 contient le caractère de contrôle %2, qu&apos;aucune page ne peut contenir</translation>
    </message>
    <message>
        <source>%1 must be a whole number from -2147483648 to 2147483647</source>
        <translation>%1 doit être un nombre entier de -2147483648 à 2147483647</translation>
    </message>
    <message>
        <source>points must be a list of 1 to %1 points</source>
        <translation>points doit être une liste de 1 à %1 points</translation>
    </message>
    <message>
        <source>a point must be [x, y]</source>
        <translation>un point doit être de la forme [x, y]</translation>
    </message>
    <message>
        <source>noLink must be true or false</source>
        <translation>noLink doit valoir true ou false</translation>
    </message>
    <message>
        <source>%1 must be a list of [name, value]</source>
        <translation>%1 doit être une liste de [name, value]</translation>
    </message>
    <message>
        <source>the document must be a JSON object</source>
        <translation>le document doit être un objet JSON</translation>
    </message>
    <message>
        <source>an element must be an object</source>
        <translation>un élément doit être un objet</translation>
    </message>
    <message>
        <source>a region with noLink has no url</source>
        <translation>une zone avec noLink n&apos;a pas d&apos;url</translation>
    </message>
    <message>
        <source>elements must be a list of at most %1 elements</source>
        <translation>elements doit être une liste d&apos;au plus %1 éléments</translation>
    </message>
    <message>
        <source>the polygons hold more than %1 corners in all</source>
        <translation>les polygones ont plus de %1 sommets au total</translation>
    </message>
    <message>
        <source>lang must be a language tag of letters, digits and hyphens, at most %1 of them</source>
        <translation>lang doit être une étiquette de langue faite de lettres, de chiffres et de traits d&apos;union, %1 au plus</translation>
    </message>
    <message>
        <source>%1 nests its arrays and objects more than %2 deep, more than a document has.</source>
        <translation>%1 imbrique ses tableaux et objets sur plus de %2 niveaux, plus qu&apos;un document n&apos;en a.</translation>
    </message>
    <message>
        <source>%1 holds more than %2 objects, more than a document of %3 regions has.</source>
        <translation>%1 contient plus de %2 objets, plus qu&apos;un document de %3 zones n&apos;en a.</translation>
    </message>
    <message>
        <source>%1 holds more than %2 lists, more than a document within the map&apos;s capacity has.</source>
        <translation>%1 contient plus de %2 listes, plus qu&apos;un document à la mesure de la capacité d&apos;une carte n&apos;en a.</translation>
    </message>
    <message>
        <source>%1 is not valid JSON: %2</source>
        <translation>%1 n&apos;est pas du JSON valide : %2</translation>
    </message>
    <message>
        <source>%1 is %2 characters long, more than its %3</source>
        <translation>%1 fait %2 caractères, plus que les %3 permis</translation>
    </message>
    <message>
        <source>its last point is %1, outside 0 to %2</source>
        <translation>son dernier point est %1, hors de 0 à %2</translation>
    </message>
    <message>
        <source>its URL</source>
        <translation>son URL</translation>
    </message>
    <message>
        <source>its target frame</source>
        <translation>son cadre cible</translation>
    </message>
    <message>
        <source>its ALT text</source>
        <translation>son texte ALT</translation>
    </message>
    <message>
        <source>its mouse-over text</source>
        <translation>son texte de survol</translation>
    </message>
    <message>
        <source>it counts %1 elements, outside 0 to %2</source>
        <translation>il compte %1 éléments, hors de 0 à %2</translation>
    </message>
    <message>
        <source>the picture path</source>
        <translation>le chemin de l&apos;image</translation>
    </message>
    <message>
        <source>the map name</source>
        <translation>le nom de la carte</translation>
    </message>
    <message>
        <source>the default URL</source>
        <translation>l&apos;URL par défaut</translation>
    </message>
    <message>
        <source>its regions end too soon</source>
        <translation>ses zones se terminent trop tôt</translation>
    </message>
    <message>
        <source>a number in its regions is too long</source>
        <translation>un nombre de ses zones est trop long</translation>
    </message>
    <message>
        <source>%1 of %2 bytes is longer than %3</source>
        <translation>%1 de %2 octets dépasse %3</translation>
    </message>
    <message>
        <source>a coordinate is outside 32 bits</source>
        <translation>une coordonnée dépasse 32 bits</translation>
    </message>
    <message>
        <source>it counts %1 regions after the record, more than %2</source>
        <translation>il compte %1 zones après l&apos;enregistrement, plus que %2</translation>
    </message>
    <message>
        <source>a URL</source>
        <translation>une URL</translation>
    </message>
    <message>
        <source>a target frame</source>
        <translation>un cadre cible</translation>
    </message>
    <message>
        <source>an ALT text</source>
        <translation>un texte ALT</translation>
    </message>
    <message>
        <source>a mouse-over text</source>
        <translation>un texte de survol</translation>
    </message>
    <message>
        <source>a region has %1 points, outside 1 to %2</source>
        <translation>une zone a %1 points, hors de 1 à %2</translation>
    </message>
    <message>
        <source>it counts %1 outlines, more than its regions or bytes hold</source>
        <translation>il compte %1 contours, plus que ses zones ou ses octets ne peuvent en contenir</translation>
    </message>
    <message>
        <source>an outline names region %1, which is no region after the one before</source>
        <translation>un contour désigne la zone %1, qui n&apos;est pas une zone après la précédente</translation>
    </message>
    <message>
        <source>an outline has %1 points, outside %2 to %3</source>
        <translation>un contour a %1 points, hors de %2 à %3</translation>
    </message>
    <message>
        <source>its outlines hold more than %1 corners</source>
        <translation>ses contours ont plus de %1 sommets</translation>
    </message>
    <message>
        <source>default: %1</source>
        <translation>URL par défaut : %1</translation>
    </message>
    <message>
        <source>region %1: %2</source>
        <translation>zone %1 : %2</translation>
    </message>
    <message>
        <source>%1 is longer than the %2 bytes a map holds; it was cut to %3.</source>
        <translation>%1 dépasse les %2 octets qu&apos;une carte peut contenir ; il a été coupé à %3.</translation>
    </message>
    <message>
        <source>the map has more than %1 regions, the most a map holds.</source>
        <translation>la carte a plus de %1 zones, le maximum qu&apos;une carte peut contenir.</translation>
    </message>
    <message>
        <source>its circle has a radius of 0, which a browser follows nowhere.</source>
        <translation>son cercle a un rayon nul ; un navigateur ne le suit nulle part.</translation>
    </message>
    <message>
        <source>the polygon has %1 corners, more than the %2 a polygon holds.</source>
        <translation>le polygone a %1 sommets, plus que les %2 qu&apos;un polygone peut contenir.</translation>
    </message>
    <message>
        <source>its polygon has fewer than 3 corners, which a browser follows nowhere.</source>
        <translation>son polygone a moins de 3 sommets ; un navigateur ne le suit nulle part.</translation>
    </message>
    <message>
        <source>%1: its polygons have more than the %2 corners a map holds.</source>
        <translation>%1 : ses polygones ont plus que les %2 sommets qu&apos;une carte peut contenir.</translation>
    </message>
    <message>
        <source>comment: %1</source>
        <translation>commentaire : %1</translation>
    </message>
    <message>
        <source>its coordinates hold fractions, rounded to whole pixels as the wiki rounds them.</source>
        <translation>ses coordonnées contiennent des décimales, arrondies au pixel entier comme le fait le wiki.</translation>
    </message>
    <message>
        <source>its rect has more than 4 numbers; browsers read the first 4.</source>
        <translation>son rectangle a plus de 4 nombres ; les navigateurs lisent les 4 premiers.</translation>
    </message>
    <message>
        <source>its circle has more than 3 numbers; browsers read the first 3.</source>
        <translation>son cercle a plus de 3 nombres ; les navigateurs lisent les 3 premiers.</translation>
    </message>
    <message>
        <source>its link</source>
        <translation>son lien</translation>
    </message>
    <message>
        <source>its title</source>
        <translation>son titre</translation>
    </message>
    <message>
        <source>the map has several default lines; the wiki takes the last.</source>
        <translation>la carte a plusieurs lignes default ; le wiki prend la dernière.</translation>
    </message>
    <message>
        <source>a point, which the server follows only where no other area holds the click, the nearest first; it was read as a circle of radius %1 after the other regions.</source>
        <translation>un point, que le serveur ne suit que là où aucune autre zone ne contient le clic, le plus proche d&apos;abord ; il a été lu comme un cercle de rayon %1 après les autres zones.</translation>
    </message>
    <message>
        <source>its polygon has no corner the server reads; it was left out.</source>
        <translation>son polygone n&apos;a aucun sommet que le serveur lise ; la zone a été laissée de côté.</translation>
    </message>
    <message>
        <source>its link &quot;%1&quot; is the server&apos;s own answer, not a page; it was kept as written.</source>
        <translation>son lien « %1 » est une réponse propre au serveur, pas une page ; il a été gardé tel quel.</translation>
    </message>
    <message>
        <source>its menu text</source>
        <translation>son texte de menu</translation>
    </message>
    <message>
        <source>the map has points, so the server never takes its default; the default was kept.</source>
        <translation>la carte a des points : le serveur ne prend donc jamais son URL par défaut ; celle-ci a été gardée.</translation>
    </message>
    <message>
        <source>a map file names no picture, and none of its name lies beside it; choose one in Map Properties.</source>
        <translation>un fichier de carte n&apos;indique aucune image, et aucune image de même nom ne se trouve à côté ; choisissez-en une dans les propriétés de la carte.</translation>
    </message>
    <message>
        <source>The pasted text</source>
        <translation>Le texte collé</translation>
    </message>
    <message>
        <source>%1 is %2 bytes, more than the %3 a map text may have.</source>
        <translation>%1 fait %2 octets, plus que les %3 qu&apos;un texte de carte peut avoir.</translation>
    </message>
    <message>
        <source>%1 holds no map: it is empty, or only comments.</source>
        <translation>%1 ne contient aucune carte : il est vide ou ne contient que des commentaires.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; starts no map Linkweave knows: a wiki image map starts with File: or Image:, a map file&apos;s lines with rect, circle, poly, point or default.</source>
        <translation>« %1 » ne commence aucune carte que Linkweave connaisse : une carte cliquable de wiki commence par File: ou Image:, les lignes d&apos;un fichier de carte par rect, circle, poly, point ou default.</translation>
    </message>
    <message>
        <source>a coordinate lies beyond 1,000,000,000 pixels, or is not a number.</source>
        <translation>une coordonnée dépasse 1 000 000 000 pixels ou n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>the line needs a keyword and a URL (such as &quot;rect URL x1,y1 x2,y2&quot;); the server refuses the whole map for it.</source>
        <translation>la ligne doit avoir un mot-clé et une URL (comme « rect URL x1,y1 x2,y2 ») ; sans cela, le serveur refuse toute la carte.</translation>
    </message>
    <message>
        <source>a base other than an absolute URL; the links are read relative to the map.</source>
        <translation>une base qui n&apos;est pas une URL absolue ; les liens sont lus relativement à la carte.</translation>
    </message>
    <message>
        <source>a second default line; the server takes the last.</source>
        <translation>une deuxième ligne default ; le serveur prend la dernière.</translation>
    </message>
    <message>
        <source>it holds no coordinates the server reads; the server skips it.</source>
        <translation>elle ne contient aucune coordonnée que le serveur lise ; le serveur l&apos;ignore.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no keyword the server knows; it skips the line.</source>
        <translation>« %1 » n&apos;est pas un mot-clé connu du serveur ; il ignore la ligne.</translation>
    </message>
    <message>
        <source>a %1 needs two points; the server cannot follow it, and it was left out.</source>
        <translation>une zone %1 a besoin de deux points ; le serveur ne peut pas la suivre, elle a été laissée de côté.</translation>
    </message>
    <message>
        <source>the line should end in one URL after its coordinates.</source>
        <translation>la ligne doit se terminer par une seule URL après ses coordonnées.</translation>
    </message>
    <message>
        <source>a second default line; the last is taken.</source>
        <translation>une deuxième ligne default ; la dernière est prise en compte.</translation>
    </message>
    <message>
        <source>a rectangle is two corners, as in &quot;rect (10,10) (90,60) URL&quot;.</source>
        <translation>un rectangle se compose de deux coins, comme dans « rect (10,10) (90,60) URL ».</translation>
    </message>
    <message>
        <source>a polygon is its corners, as in &quot;poly (10,10) (90,10) (50,60) URL&quot;.</source>
        <translation>un polygone se compose de ses sommets, comme dans « poly (10,10) (90,10) (50,60) URL ».</translation>
    </message>
    <message>
        <source>a circle is its centre and radius, as in &quot;circle (50,50) 20 URL&quot;.</source>
        <translation>un cercle se compose de son centre et de son rayon, comme dans « circle (50,50) 20 URL ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no keyword of a CERN map file; a line starts with rect, circle, poly or default.</source>
        <translation>« %1 » n&apos;est pas un mot-clé des fichiers de carte CERN ; une ligne commence par rect, circle, poly ou default.</translation>
    </message>
    <message>
        <source>the line is longer than the %1 bytes the server reads; it stops reading the map there.</source>
        <translation>la ligne dépasse les %1 octets que lit le serveur ; il arrête là la lecture de la carte.</translation>
    </message>
    <message>
        <source>it has no link, which a CERN map file cannot hold; it was left out.</source>
        <translation>elle n&apos;a pas de lien, ce qu&apos;un fichier de carte CERN ne peut pas contenir ; la zone a été laissée de côté.</translation>
    </message>
    <message>
        <source>its link is empty (the page itself), which a CERN map file cannot name; it was left out.</source>
        <translation>son lien est vide (la page elle-même), ce qu&apos;un fichier de carte CERN ne peut pas nommer ; la zone a été laissée de côté.</translation>
    </message>
    <message>
        <source>its polygon of %1 corners was simplified to %2, the most the server reads; no point of its outline moved more than %3 pixels.</source>
        <translation>son polygone de %1 sommets a été simplifié à %2, le maximum que lit le serveur ; aucun point de son contour n&apos;a bougé de plus de %3 pixels.</translation>
    </message>
    <message>
        <source>its corners left of or above the picture were moved onto its edge, as the server reads no coordinates below 0.</source>
        <translation>ses sommets à gauche ou au-dessus de l&apos;image ont été déplacés sur son bord, car le serveur ne lit aucune coordonnée inférieure à 0.</translation>
    </message>
    <message>
        <source>its circle has no radius: a browser follows none of it, a server its centre; it was left out.</source>
        <translation>son cercle n&apos;a pas de rayon : un navigateur n&apos;en suit aucune partie, un serveur suit son centre ; la zone a été laissée de côté.</translation>
    </message>
    <message>
        <source>its circle&apos;s centre lies left of or above the picture, where the server reads no coordinates; it was left out.</source>
        <translation>le centre de son cercle se trouve à gauche ou au-dessus de l&apos;image, là où le serveur ne lit aucune coordonnée ; la zone a été laissée de côté.</translation>
    </message>
    <message>
        <source>its polygon has fewer than 3 corners: a browser follows none of it, a server its outline; it was left out.</source>
        <translation>son polygone a moins de 3 sommets : un navigateur n&apos;en suit aucune partie, un serveur suit son contour ; la zone a été laissée de côté.</translation>
    </message>
    <message>
        <source>its shape is none a map file can hold; it was left out.</source>
        <translation>sa forme ne peut figurer dans aucun fichier de carte ; la zone a été laissée de côté.</translation>
    </message>
    <message>
        <source>%1 is not a text file: it holds NUL bytes.</source>
        <translation>%1 n&apos;est pas un fichier texte : il contient des octets NUL.</translation>
    </message>
    <message>
        <source>%1 has more than %2 lines, more than a map holds.</source>
        <translation>%1 a plus de %2 lignes, plus qu&apos;une carte ne peut en contenir.</translation>
    </message>
    <message>
        <source>the line is %1 bytes long, more than the %2 a map line may have.</source>
        <translation>la ligne fait %1 octets, plus que les %2 qu&apos;une ligne de carte peut avoir.</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, ligne %2 : %3</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>the first line should name the picture, as in &quot;File:Plan.png|400px&quot;, but it reads &quot;%1&quot;.</source>
        <translation>la première ligne doit nommer l&apos;image, comme dans « File:Plan.png|400px », mais elle indique « %1 ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no place for the description link; the wiki takes top-right, bottom-right, bottom-left, top-left or none.</source>
        <translation>« %1 » n&apos;est pas un emplacement pour le lien de description ; le wiki accepte top-right, bottom-right, bottom-left, top-left ou none.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; links to nothing the wiki can name.</source>
        <translation>« %1 » ne mène à rien que le wiki puisse nommer.</translation>
    </message>
    <message>
        <source>the line has no link the wiki reads; a shape is followed by [[Page]], [[Page|title]], [url] or [url title].</source>
        <translation>la ligne n&apos;a aucun lien que le wiki lise ; une forme est suivie de [[Page]], [[Page|titre]], [url] ou [url titre].</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a coordinate the wiki takes: a number from -1,000,000,000 to 1,000,000,000.</source>
        <translation>« %1 » n&apos;est pas une coordonnée que le wiki accepte : un nombre de -1 000 000 000 à 1 000 000 000.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a coordinate the wiki takes: a number from 0 to 1,000,000,000.</source>
        <translation>« %1 » n&apos;est pas une coordonnée que le wiki accepte : un nombre de 0 à 1 000 000 000.</translation>
    </message>
    <message numerus="yes">
        <source>the shape needs %n numbers; the line has %1.</source>
        <translation>
            <numerusform>la forme demande %n nombre ; la ligne en a %1.</numerusform>
            <numerusform>la forme demande %n nombres ; la ligne en a %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>the line has no link; a shape is followed by [[Page]], [[Page|title]], [url] or [url title].</source>
        <translation>la ligne n&apos;a pas de lien ; une forme est suivie de [[Page]], [[Page|titre]], [url] ou [url titre].</translation>
    </message>
    <message>
        <source>a polygon&apos;s numbers come in pairs; the line has %1.</source>
        <translation>les nombres d&apos;un polygone vont par paires ; la ligne en a %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no shape the wiki knows; a line starts with rect, circle, poly, default or desc.</source>
        <translation>« %1 » n&apos;est pas une forme connue du wiki ; une ligne commence par rect, circle, poly, default ou desc.</translation>
    </message>
    <message>
        <source>%1 holds no image map: its first line should name the picture, as in &quot;File:Plan.png&quot;.</source>
        <translation>%1 ne contient aucune carte cliquable : sa première ligne doit nommer l&apos;image, comme dans « File:Plan.png ».</translation>
    </message>
    <message>
        <source>its title&apos;s &quot;]&quot; would end the wiki link; it was left out.</source>
        <translation>le « ] » de son titre terminerait le lien wiki ; il a été omis.</translation>
    </message>
    <message>
        <source>its link is empty (the page itself), which a wiki link cannot name; it was left out.</source>
        <translation>son lien est vide (la page elle-même), ce qu&apos;un lien wiki ne peut pas nommer ; la zone a été laissée de côté.</translation>
    </message>
    <message>
        <source>its link &quot;%1&quot; is neither a page of the wiki nor a URL the wiki links to; it was left out.</source>
        <translation>son lien « %1 » n&apos;est ni une page du wiki ni une URL vers laquelle le wiki crée des liens ; il a été omis.</translation>
    </message>
    <message>
        <source>its circle&apos;s centre lies left of or above the picture, where the wiki takes no circle; it was left out.</source>
        <translation>le centre de son cercle se trouve à gauche ou au-dessus de l&apos;image, où le wiki n&apos;accepte aucun cercle ; la zone a été laissée de côté.</translation>
    </message>
    <message>
        <source>its shape is none the wiki can write; it was left out.</source>
        <translation>sa forme ne peut pas s&apos;écrire dans le wiki ; la zone a été laissée de côté.</translation>
    </message>
    <message>
        <source>picture: %1</source>
        <translation>image : %1</translation>
    </message>
    <message>
        <source>the map names none; the block names Picture.png, to be replaced by the wiki&apos;s file.</source>
        <translation>la carte n&apos;en indique aucune ; le bloc indique Picture.png, à remplacer par le fichier du wiki.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a wiki file&apos;s name (it holds # &lt; &gt; [ ] { } | or an escape); the wiki refuses the block until the line names the file as uploaded.</source>
        <translation>« %1 » ne peut pas être un nom de fichier du wiki (il contient # &lt; &gt; [ ] { } | ou un échappement) ; le wiki refuse le bloc tant que la ligne ne nomme pas le fichier tel qu&apos;il a été téléversé.</translation>
    </message>
    <message>
        <source>it has no link, which a wiki image map cannot hold; it was left out.</source>
        <translation>elle n&apos;a pas de lien, ce qu&apos;une carte cliquable de wiki ne peut pas contenir ; la zone a été laissée de côté.</translation>
    </message>
    <message>
        <source>%1 holds bytes that %2 has no character for; they show as �.</source>
        <translation>%1 contient des octets pour lesquels %2 n&apos;a aucun caractère ; ils s&apos;affichent comme �.</translation>
    </message>
    <message>
        <source>map: %1</source>
        <translation>carte : %1</translation>
    </message>
    <message>
        <source>area %1: %2</source>
        <translation>zone %1 : %2</translation>
    </message>
    <message>
        <source>%1 holds control characters, which no file&apos;s name holds; they were left out.</source>
        <translation>%1 contient des caractères de contrôle, qu&apos;aucun nom de fichier ne contient ; ils ont été omis.</translation>
    </message>
    <message>
        <source>its polygon of %1 corners was simplified to %2; no point of its outline moved more than %3 pixels.</source>
        <translation>son polygone de %1 sommets a été simplifié à %2 ; aucun point de son contour n&apos;a bougé de plus de %3 pixels.</translation>
    </message>
    <message numerus="yes">
        <source>its coords hold %n numbers, fewer than the %1 its shape needs, so a browser finds no shape in it; it was left out.</source>
        <translation>
            <numerusform>son attribut coords contient %n nombre, moins que les %1 que demande sa forme, donc un navigateur n&apos;y trouve aucune forme ; elle a été omise.</numerusform>
            <numerusform>son attribut coords contient %n nombres, moins que les %1 que demande sa forme, donc un navigateur n&apos;y trouve aucune forme ; elle a été omise.</numerusform>
        </translation>
    </message>
    <message>
        <source>its coords hold fractions, rounded to whole pixels.</source>
        <translation>son attribut coords contient des nombres décimaux, arrondis à des pixels entiers.</translation>
    </message>
    <message>
        <source>its circle has a radius of 0 or less, which a browser ignores.</source>
        <translation>son cercle a un rayon inférieur ou égal à 0, qu&apos;un navigateur ignore.</translation>
    </message>
    <message>
        <source>its attribute &quot;%1&quot; cannot be kept (it is longer than %2 bytes, or no name a map keeps); it was left out.</source>
        <translation>son attribut « %1 » ne peut pas être gardé (il dépasse %2 octets, ou son nom n&apos;est pas un nom qu&apos;une carte garde) ; il a été omis.</translation>
    </message>
    <message>
        <source>a second default area, which a browser never reaches; it was left out.</source>
        <translation>une deuxième zone par défaut, qu&apos;un navigateur n&apos;atteint jamais ; elle a été omise.</translation>
    </message>
    <message>
        <source>the default area&apos;s link is empty; the map has no default URL.</source>
        <translation>le lien de la zone par défaut est vide ; la carte n&apos;a pas d&apos;URL par défaut.</translation>
    </message>
    <message>
        <source>the default area has no link (href); the map has no default URL.</source>
        <translation>la zone par défaut n&apos;a pas de lien (href) ; la carte n&apos;a pas d&apos;URL par défaut.</translation>
    </message>
    <message>
        <source>the default area comes before other areas, so in the page it wins over them; the map writes it last, where they win over it.</source>
        <translation>la zone par défaut précède d&apos;autres zones, elle l&apos;emporte donc sur elles dans la page ; la carte l&apos;écrit en dernier, là où elles l&apos;emportent sur elle.</translation>
    </message>
    <message>
        <source>%1 has no image map named &quot;%2&quot;.</source>
        <translation>%1 ne contient aucune carte cliquable nommée « %2 ».</translation>
    </message>
    <message>
        <source>no picture names an image map; the page&apos;s first, &quot;%1&quot;, was taken.</source>
        <translation>aucune image ne désigne de carte cliquable ; la première de la page, « %1 », a été prise.</translation>
    </message>
    <message>
        <source>%1 has no image map with areas.</source>
        <translation>%1 ne contient aucune carte cliquable avec des zones.</translation>
    </message>
    <message>
        <source>its name</source>
        <translation>son nom</translation>
    </message>
    <message>
        <source>the picture&apos;s path</source>
        <translation>le chemin de l&apos;image</translation>
    </message>
    <message>
        <source>its picture is the web address &quot;%1&quot;, which this editor cannot open; locate a copy of the picture.</source>
        <translation>son image est l&apos;adresse web « %1 », que cet éditeur ne peut pas ouvrir ; recherchez une copie de l&apos;image.</translation>
    </message>
    <message>
        <source>its picture is a path from the web site&apos;s root &quot;%1&quot;, which this editor cannot open; locate a copy of the picture.</source>
        <translation>son image est un chemin depuis la racine du site web, « %1 », que cet éditeur ne peut pas ouvrir ; recherchez une copie de l&apos;image.</translation>
    </message>
    <message>
        <source>its picture is a path on a Windows drive &quot;%1&quot;, which this editor cannot open; locate a copy of the picture.</source>
        <translation>son image est un chemin sur un lecteur Windows, « %1 », que cet éditeur ne peut pas ouvrir ; recherchez une copie de l&apos;image.</translation>
    </message>
    <message>
        <source>the picture&apos;s path is longer than the %1 bytes a map holds; the map names no picture.</source>
        <translation>le chemin de l&apos;image dépasse les %1 octets qu&apos;une carte peut contenir ; la carte n&apos;indique aucune image.</translation>
    </message>
    <message>
        <source>no picture names this map; it was imported without one.</source>
        <translation>aucune image ne désigne cette carte ; elle a été importée sans image.</translation>
    </message>
    <message>
        <source>%1: the map &quot;%2&quot; has %3 areas, more than the %4 a map holds.</source>
        <translation>%1 : la carte « %2 » a %3 zones, plus que les %4 qu&apos;une carte peut contenir.</translation>
    </message>
    <message>
        <source>%1: the map &quot;%2&quot; has no area a browser finds a shape in, so it would make an empty map.</source>
        <translation>%1 : la carte « %2 » n&apos;a aucune zone où un navigateur trouve une forme ; elle donnerait donc une carte vide.</translation>
    </message>
    <message>
        <source>%1: the map &quot;%2&quot;&apos;s polygons have %3 corners, more than the %4 a map holds.</source>
        <translation>%1 : les polygones de la carte « %2 » ont %3 sommets, plus que les %4 qu&apos;une carte peut contenir.</translation>
    </message>
    <message>
        <source>a page to import</source>
        <translation>une page à importer</translation>
    </message>
    <message>
        <source>%1 holds %2 areas, more than the %3 a map holds.</source>
        <translation>%1 contient %2 zones, plus que les %3 qu&apos;une carte peut contenir.</translation>
    </message>
    <message>
        <source>%1 holds no image map areas.</source>
        <translation>%1 ne contient aucune zone de carte cliquable.</translation>
    </message>
    <message>
        <source>%1&apos;s polygons have %2 corners, more than the %3 a map holds.</source>
        <translation>Les polygones de %1 ont %2 sommets, plus que les %3 qu&apos;une carte peut contenir.</translation>
    </message>
    <message>
        <source>%1, more than this editor reads (a bound that keeps reading a page quick; no real page comes near it).</source>
        <translation>%1, plus que ce que lit cet éditeur (une limite qui garde la lecture d&apos;une page rapide ; aucune page réelle n&apos;en approche).</translation>
    </message>
    <message>
        <source>%1 has a tag with more than %2 attributes</source>
        <translation>%1 a une balise de plus de %2 attributs</translation>
    </message>
    <message>
        <source>%1 has more than %2 attributes</source>
        <translation>%1 a plus de %2 attributs</translation>
    </message>
    <message>
        <source>%1 nests its elements more than %2 deep</source>
        <translation>%1 imbrique ses éléments sur plus de %2 niveaux</translation>
    </message>
    <message>
        <source>%1 has an area of more than %2 corners</source>
        <translation>%1 a une zone de plus de %2 sommets</translation>
    </message>
    <message>
        <source>%1 has more than %2 tags</source>
        <translation>%1 a plus de %2 balises</translation>
    </message>
    <message>
        <source>This system cannot write the encoding %1.</source>
        <translation>Ce système ne peut pas écrire l&apos;encodage %1.</translation>
    </message>
    <message>
        <source>%1 is in the encoding %2, which browsers read as nothing at all.</source>
        <translation>%1 est dans l&apos;encodage %2, que les navigateurs lisent comme un contenu entièrement vide.</translation>
    </message>
    <message>
        <source>%1 cannot take the map back: %2. Save the map as a map file instead.</source>
        <translation>La carte ne peut pas être réécrite dans %1 : %2. Enregistrez plutôt la carte dans un fichier de carte.</translation>
    </message>
    <message>
        <source>%1 cannot take the map back: %2.</source>
        <translation>La carte ne peut pas être réécrite dans %1 : %2.</translation>
    </message>
    <message>
        <source>its text and its bytes do not line up</source>
        <translation>le texte et les octets de la page ne concordent pas</translation>
    </message>
    <message>
        <source>a tag of its map lies where its bytes cannot be told apart</source>
        <translation>une balise de la carte se trouve là où les octets de la page ne peuvent pas être distingués</translation>
    </message>
    <message>
        <source>its map element names it nowhere it can be changed</source>
        <translation>l&apos;élément map ne nomme la carte nulle part où ce nom puisse être modifié</translation>
    </message>
    <message>
        <source>a picture names the map where it cannot be changed</source>
        <translation>une image désigne la carte à un endroit qui ne peut pas être modifié</translation>
    </message>
    <message>
        <source>its map holds template code (&quot;%1&quot;), which a server fills in</source>
        <translation>la carte contient du code de modèle (« %1 »), qu&apos;un serveur remplit</translation>
    </message>
    <message>
        <source>two changes of it overlap</source>
        <translation>deux de ses modifications se chevauchent</translation>
    </message>
    <message>
        <source>its encoding, %1, hides where its tags lie in its bytes</source>
        <translation>l&apos;encodage de la page, %1, cache où ses balises se trouvent dans ses octets</translation>
    </message>
    <message>
        <source>its map has no start tag of its own</source>
        <translation>la carte n&apos;a pas de balise ouvrante propre</translation>
    </message>
    <message>
        <source>%1 takes longer than 1.5 s to read, more than this editor allows for a page.</source>
        <translation>La lecture de %1 prend plus de 1,5 s, plus que ce que cet éditeur accorde à une page.</translation>
    </message>
    <message>
        <source>%1 needs more than %2 MB to read, more than this editor allows for a page.</source>
        <translation>La lecture de %1 demande plus de %2 Mo, plus que ce que cet éditeur accorde à une page.</translation>
    </message>
    <message>
        <source>%1 nests its elements deeper than the %2 levels this editor reads</source>
        <translation>%1 imbrique ses éléments plus profondément que les %2 niveaux que lit cet éditeur</translation>
    </message>
    <message>
        <source>%1 holds more than the %2 elements this editor reads</source>
        <translation>%1 contient plus que les %2 éléments que lit cet éditeur</translation>
    </message>
    <message>
        <source>not well-formed XML</source>
        <translation>XML mal formé</translation>
    </message>
    <message>
        <source>%1 on line %2</source>
        <translation>%1 à la ligne %2</translation>
    </message>
    <message>
        <source>%1 is larger than the %2 MiB of SVG this editor reads</source>
        <translation>%1 dépasse les %2 Mio de SVG que lit cet éditeur</translation>
    </message>
    <message>
        <source>%1 cannot be read as SVG (%2)</source>
        <translation>%1 ne peut pas être lu comme SVG (%2)</translation>
    </message>
    <message>
        <source>%1 declares XML entities, which this editor does not expand</source>
        <translation>%1 déclare des entités XML, que cet éditeur ne développe pas</translation>
    </message>
    <message>
        <source>%1 is no SVG document (its first element is not svg)</source>
        <translation>%1 n&apos;est pas un document SVG (son premier élément n&apos;est pas svg)</translation>
    </message>
    <message>
        <source>%1: its use references make more than %2 elements; the shapes past them are left out</source>
        <translation>%1 : ses références use produisent plus de %2 éléments ; les formes au-delà sont omises</translation>
    </message>
    <message>
        <source>%1: 1 shape that draws nothing (display none, hidden, no fill and no stroke, or no size) left out</source>
        <translation>%1 : 1 forme qui ne dessine rien (display none, masquée, sans remplissage ni contour, ou sans taille) omise</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n shapes that draw nothing (display none, hidden, no fill and no stroke, or no size) left out</source>
        <translation>
            <numerusform>%1 : %n forme qui ne dessine rien (display none, masquée, sans remplissage ni contour, ou sans taille) omise</numerusform>
            <numerusform>%1 : %n formes qui ne dessinent rien (display none, masquées, sans remplissage ni contour, ou sans taille) omises</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: its style sheet is not read; shapes it alone hides or shows are taken as their attributes say</source>
        <translation>%1 : sa feuille de style n&apos;est pas lue ; les formes qu&apos;elle seule masque ou affiche sont prises comme leurs attributs l&apos;indiquent</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n shapes past the %2 regions a map holds left out</source>
        <translation>
            <numerusform>%1 : %n forme au-delà des %2 zones qu&apos;une carte peut contenir omise</numerusform>
            <numerusform>%1 : %n formes au-delà des %2 zones qu&apos;une carte peut contenir omises</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 has %3 outlines; its largest became a region</source>
        <translation>%1 : %2 a %3 contours ; le plus grand est devenu une zone</translation>
    </message>
    <message>
        <source>the %1 &quot;%2&quot;</source>
        <translation>l&apos;élément %1 « %2 »</translation>
    </message>
    <message>
        <source>the %1 on line %2</source>
        <translation>l&apos;élément %1 à la ligne %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n shapes past the %2 corners a map holds left out</source>
        <translation>
            <numerusform>%1 : %n forme au-delà des %2 sommets qu&apos;une carte peut contenir omise</numerusform>
            <numerusform>%1 : %n formes au-delà des %2 sommets qu&apos;une carte peut contenir omises</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is a longer path than the %2 bytes a map holds: the map names no picture</source>
        <translation>%1 est un chemin plus long que les %2 octets qu&apos;une carte peut contenir : la carte n&apos;indique aucune image</translation>
    </message>
    <message>
        <source>%1 is a loop of symbolic links</source>
        <translation>%1 est une boucle de liens symboliques</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 est en lecture seule</translation>
    </message>
    <message>
        <source>Cannot create %1</source>
        <translation>Impossible de créer %1</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>Not enough memory for the buffers that read and write files</source>
        <translation>Mémoire insuffisante pour les tampons de lecture et d&apos;écriture des fichiers</translation>
    </message>
    <message>
        <source>Cannot compress %1: it is larger than the 2,147,483,647 bytes a compressed file may hold</source>
        <translation>Impossible de compresser %1 : la taille dépasse les 2 147 483 647 octets qu&apos;un fichier compressé peut contenir</translation>
    </message>
    <message>
        <source>the input stream</source>
        <translation>le flux d&apos;entrée</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Impossible de lire %1</translation>
    </message>
    <message>
        <source>Cannot read the input stream</source>
        <translation>Impossible de lire le flux d&apos;entrée</translation>
    </message>
    <message>
        <source>Cannot write to the output stream</source>
        <translation>Impossible d&apos;écrire dans le flux de sortie</translation>
    </message>
    <message>
        <source>%1 ends too soon</source>
        <translation>%1 se termine trop tôt</translation>
    </message>
    <message>
        <source>The input stream ends too soon</source>
        <translation>Le flux d&apos;entrée se termine trop tôt</translation>
    </message>
    <message>
        <source>%1 is no compressed file: it has no valid header</source>
        <translation>%1 n&apos;est pas un fichier compressé : il n&apos;a pas d&apos;en-tête valide</translation>
    </message>
    <message>
        <source>The input stream is no compressed file: it has no valid header</source>
        <translation>Le flux d&apos;entrée n&apos;est pas un fichier compressé : il n&apos;a pas d&apos;en-tête valide</translation>
    </message>
    <message>
        <source>%1 : this container declares %2 bytes, more than the %3 bytes allowed</source>
        <translation>%1 : ce conteneur déclare %2 octets, plus que les %3 octets permis</translation>
    </message>
    <message>
        <source>Lzrw1 (LZH decompression) : the compressed data ends before the original does !</source>
        <translation>Lzrw1 (décompression LZH) : les données compressées se terminent avant les données d&apos;origine !</translation>
    </message>
    <message>
        <source>Lzrw1 (LZH decompression) : Original and compressed sizes do not match !</source>
        <translation>Lzrw1 (décompression LZH) : les tailles d&apos;origine et compressée ne correspondent pas !</translation>
    </message>
    <message>
        <source>Lzrw1 (decompression LZRW1/KH) : Original and compressed sizes do not match !</source>
        <translation>Lzrw1 (décompression LZRW1/KH) : les tailles d&apos;origine et compressée ne correspondent pas !</translation>
    </message>
    <message>
        <source>Lzrw1 (decompression LZRW1/KH) : damaged block of %1 bytes !</source>
        <translation>Lzrw1 (décompression LZRW1/KH) : bloc endommagé de %1 octets !</translation>
    </message>
    <message>
        <source>Lzrw1 (decompression LZRW1/KH) : damaged block !</source>
        <translation>Lzrw1 (décompression LZRW1/KH) : bloc endommagé !</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>Impossible d&apos;ouvrir %1</translation>
    </message>
    <message>
        <source>The input stream cannot be read from its start</source>
        <translation>Le flux d&apos;entrée ne peut pas être lu depuis son début</translation>
    </message>
    <message>
        <source>the input file</source>
        <translation>le fichier d&apos;entrée</translation>
    </message>
    <message>
        <source>The output stream cannot be written from its start</source>
        <translation>Le flux de sortie ne peut pas être écrit depuis son début</translation>
    </message>
    <message>
        <source>the data</source>
        <translation>les données</translation>
    </message>
    <message>
        <source>a map file</source>
        <translation>un fichier de carte</translation>
    </message>
    <message>
        <source>%1 cannot be opened</source>
        <translation>%1 ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>%1 is damaged: %2.</source>
        <translation>%1 est endommagé : %2.</translation>
    </message>
    <message>
        <source>%1 is not a map file: it has no valid header.</source>
        <translation>%1 n&apos;est pas un fichier de carte : il n&apos;a pas d&apos;en-tête valide.</translation>
    </message>
    <message>
        <source>its compressed data ends too soon</source>
        <translation>ses données compressées se terminent trop tôt</translation>
    </message>
    <message>
        <source>its compressed data is broken</source>
        <translation>ses données compressées sont corrompues</translation>
    </message>
    <message>
        <source>its extension block holds regions after a record that is not full and was ignored</source>
        <translation>son bloc d&apos;extension contient des zones après un enregistrement qui n&apos;est pas plein, et a été ignoré</translation>
    </message>
    <message>
        <source>its extension block names a region without a link past the last and was ignored</source>
        <translation>son bloc d&apos;extension désigne une zone sans lien au-delà de la dernière, et a été ignoré</translation>
    </message>
    <message>
        <source>its extension block holds attributes for a region past the last and was ignored</source>
        <translation>son bloc d&apos;extension contient des attributs pour une zone au-delà de la dernière, et a été ignoré</translation>
    </message>
    <message>
        <source>its extension block holds an outline for a region that is no polygon and was ignored</source>
        <translation>son bloc d&apos;extension contient un contour pour une zone qui n&apos;est pas un polygone, et a été ignoré</translation>
    </message>
    <message>
        <source>it holds less than a whole map</source>
        <translation>il contient moins qu&apos;une carte entière</translation>
    </message>
    <message>
        <source>%1 is a damaged map file: %2</source>
        <translation>%1 est un fichier de carte endommagé : %2</translation>
    </message>
    <message>
        <source>%1 is %2 bytes, more than the %3 bytes %4 may have</source>
        <translation>%1 fait %2 octets, plus que les %3 octets que peut avoir %4</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is %2; it cannot be written over while it is read</source>
        <translation>%1 est %2 ; il ne peut pas être écrasé pendant sa lecture</translation>
    </message>
    <message>
        <source>%1: the disk is full</source>
        <translation>%1 : le disque est plein</translation>
    </message>
    <message>
        <source>%1: its name is longer than the file system allows</source>
        <translation>%1 : son nom est plus long que ce que le système de fichiers permet</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>LZH : Cannot get memory for dictionary tables</source>
        <translation>LZH : impossible d&apos;obtenir de la mémoire pour les tables du dictionnaire</translation>
    </message>
    <message>
        <source>its target frame &quot;%1&quot; cannot be written in this format; its link opens where the picture is shown.</source>
        <translation>son cadre cible « %1 » ne peut pas s&apos;écrire dans ce format ; son lien s&apos;ouvre là où l&apos;image est affichée.</translation>
    </message>
    <message>
        <source>its ALT text&apos;s &quot; would end the server&apos;s menu text; each was written as &apos;.</source>
        <translation>un &quot; de son texte ALT terminerait le texte de menu du serveur ; chacun a été écrit comme &apos;.</translation>
    </message>
    <message>
        <source>the picture&apos;s description</source>
        <translation>le texte de la description de l&apos;image</translation>
    </message>
    <message>
        <source>The page keeps its own script and language: the Page Language and the Modern and SVG Pages options of Map Properties are saved only in map files and new pages.</source>
        <translation>La page garde son propre script et sa propre langue : la langue de la page et les options des pages modernes et SVG des propriétés de la carte ne sont enregistrées que dans les fichiers de carte et les nouvelles pages.</translation>
    </message>
    <message>
        <source>No picture of the page names the map, so its picture description is saved only in map files and new pages.</source>
        <translation>Aucune image de la page ne désigne la carte ; sa description d&apos;image n&apos;est donc enregistrée que dans les fichiers de carte et les nouvelles pages.</translation>
    </message>
    <message>
        <source>%1: %2 covers the whole drawing and has no link; it was taken as the background and left out</source>
        <translation>%1 : %2 couvre tout le dessin et n&apos;a pas de lien ; il a été pris pour le fond et laissé de côté</translation>
    </message>
    <message>
        <source>the page&apos;s language</source>
        <translation>le code de langue de la page</translation>
    </message>
    <message>
        <source>its coords hold 1 number, fewer than the %1 its shape needs, so a browser finds no shape in it; it was left out.</source>
        <translation>son attribut coords contient 1 nombre, moins que les %1 que demande sa forme, donc un navigateur n&apos;y trouve aucune forme ; elle a été omise.</translation>
    </message>
    <message>
        <source>%1: 1 shape past the %2 regions a map holds left out</source>
        <translation>%1 : 1 forme au-delà des %2 zones qu&apos;une carte peut contenir omise</translation>
    </message>
    <message>
        <source>%1: 1 shape past the %2 corners a map holds left out</source>
        <translation>%1 : 1 forme au-delà des %2 sommets qu&apos;une carte peut contenir omise</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; cannot be written in this format; it was left out.</source>
        <translation>%1 « %2 » ne peut pas s&apos;écrire dans ce format ; il a été omis.</translation>
    </message>
    <message>
        <source>the page&apos;s language &quot;%1&quot; holds more than the letters, digits and hyphens of a language tag; it was left out.</source>
        <translation>le code de langue de la page « %1 » contient autre chose que les lettres, chiffres et tirets d&apos;une étiquette de langue ; il a été omis.</translation>
    </message>
    <message>
        <source>%1 cannot be read as an %2 picture (%3)</source>
        <translation>%1 ne peut pas être lu comme une image %2 (%3)</translation>
    </message>
</context>
<context>
    <name>TMessageBox</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>%1 - Talvex Linkweave</source>
        <translation>%1 - Talvex Linkweave</translation>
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
        <translation>Nouvelle carte cliquable</translation>
    </message>
    <message>
        <source>Graphic File for Image Map</source>
        <translation>Fichier image de la carte cliquable</translation>
    </message>
    <message>
        <source>Image Map Name</source>
        <translation>Nom de la carte cliquable</translation>
    </message>
    <message>
        <source>Default URL for Image Map</source>
        <translation>URL par défaut de la carte cliquable</translation>
    </message>
    <message>
        <source>The picture&apos;s path is longer than the %1 bytes a map holds; choose a picture in a folder with a shorter path</source>
        <translation>Le chemin de l&apos;image dépasse les %1 octets qu&apos;une carte peut contenir ; choisissez une image dans un dossier au chemin plus court</translation>
    </message>
    <message>
        <source>You need to Select a Graphics File and a Map Name</source>
        <translation>Vous devez choisir un fichier image et un nom de carte</translation>
    </message>
    <message>
        <source>Web Graphics Files|*.gif;*.jpg;*.jpeg;*.jfif;*.png;*.webp;*.avif;*.svg|GIF Graphics|*.gif|JPEG Graphics|*.jpg;*.jpeg;*.jfif|PNG Graphics|*.png|WebP Graphics|*.webp|AVIF Graphics|*.avif|SVG Drawings|*.svg|All Files|*.*</source>
        <translation>Images Web|*.gif;*.jpg;*.jpeg;*.jfif;*.png;*.webp;*.avif;*.svg|Images GIF|*.gif|Images JPEG|*.jpg;*.jpeg;*.jfif|Images PNG|*.png|Images WebP|*.webp|Images AVIF|*.avif|Dessins SVG|*.svg|Tous les fichiers|*.*</translation>
    </message>
</context>
<context>
    <name>TOpenPictureDialog</name>
    <message>
        <source>Select Web Graphics File</source>
        <translation>Choisir un fichier image Web</translation>
    </message>
</context>
<context>
    <name>TOutputChoice</name>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Moderne</translation>
    </message>
    <message>
        <source>Output style: classic HTML as earlier versions wrote it, modern HTML5 with alt texts and tooltips, or an SVG that scales with the page</source>
        <translation>Style de sortie : HTML classique comme l&apos;écrivaient les versions antérieures, HTML5 moderne avec textes alternatifs et info-bulles, ou SVG qui s&apos;adapte à la page</translation>
    </message>
</context>
<context>
    <name>TPictureAccessible</name>
    <message>
        <source>rectangle</source>
        <translation>rectangle</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>cercle</translation>
    </message>
    <message>
        <source>polygon</source>
        <translation>polygone</translation>
    </message>
    <message>
        <source>region</source>
        <translation>zone</translation>
    </message>
    <message>
        <source>Region %1 of %2, %3, %4</source>
        <translation>Zone %1 sur %2, %3, %4</translation>
    </message>
</context>
<context>
    <name>TPictureView</name>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>The picture with the map&apos;s regions</source>
        <translation>L&apos;image avec les zones de la carte</translation>
    </message>
</context>
<context>
    <name>TRemembered</name>
    <message>
        <source>Linkweave speaks %1 from its next start.</source>
        <translation>Linkweave utilisera la langue « %1 » à son prochain démarrage.</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Langue du système</translation>
    </message>
</context>
<context>
    <name>TSelectTool</name>
    <message>
        <source>Click on the picture first: the region below is taken at that spot.</source>
        <translation>Cliquez d&apos;abord sur l&apos;image : la zone en dessous est prise à cet endroit.</translation>
    </message>
    <message>
        <source>No region lies at the spot last clicked.</source>
        <translation>Aucune zone ne se trouve au dernier endroit cliqué.</translation>
    </message>
    <message>
        <source>Add Corner to Region %1</source>
        <translation>Ajouter un sommet à la zone %1</translation>
    </message>
    <message>
        <source>Reshape Region %1</source>
        <translation>Remodeler la zone %1</translation>
    </message>
    <message>
        <source>A polygon keeps at least 3 corners.</source>
        <translation>Un polygone garde au moins 3 sommets.</translation>
    </message>
    <message>
        <source>Remove Corner of Region %1</source>
        <translation>Supprimer un sommet de la zone %1</translation>
    </message>
    <message>
        <source>Handle %1 of %2 of region %3: the arrow keys move it, Escape lets it go.</source>
        <translation>Poignée %1 sur %2 de la zone %3 : les touches fléchées la déplacent, Échap la relâche.</translation>
    </message>
</context>
<context>
    <name>TSplashScreen</name>
    <message>
        <source>Welcome to ...</source>
        <translation>Bienvenue dans...</translation>
    </message>
</context>
<context>
    <name>TTraceAllDialog</name>
    <message>
        <source>Trace All Regions</source>
        <translation>Détourer toutes les zones</translation>
    </message>
    <message>
        <source>How far a colour may differ within one area (0 to 255)</source>
        <translation>De combien une couleur peut varier au sein d&apos;une zone (0 à 255)</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> pixels</translation>
    </message>
    <message>
        <source>&amp;Smallest area:</source>
        <translation>&amp;Plus petite zone :</translation>
    </message>
    <message>
        <source>&amp;Most of the border</source>
        <translation>&amp;Couleur dominante du bord</translation>
    </message>
    <message>
        <source>Leave out areas that touch the &amp;border</source>
        <translation>Ignorer les zones qui touchent le &amp;bord</translation>
    </message>
    <message>
        <source>Only inside the selection &amp;band</source>
        <translation>Seulement dans le &amp;rectangle de sélection</translation>
    </message>
    <message>
        <source>%1 too small</source>
        <translation>%1 trop petites</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 trait</translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n trait</numerusform>
            <numerusform>%n traits</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at the border</source>
        <translation>%1 au bord</translation>
    </message>
    <message>
        <source>%1 beyond the map&apos;s capacity</source>
        <translation>%1 au-delà de la capacité de la carte</translation>
    </message>
    <message>
        <source>1 region</source>
        <translation>1 zone</translation>
    </message>
    <message numerus="yes">
        <source>%n regions</source>
        <translation>
            <numerusform>%n zone</numerusform>
            <numerusform>%n zones</numerusform>
        </translation>
    </message>
    <message>
        <source> (left out: %1)</source>
        <translation> (ignorées : %1)</translation>
    </message>
    <message>
        <source>Click to take the colour here as the background</source>
        <translation>Cliquez pour prendre la couleur de cet endroit comme fond</translation>
    </message>
    <message>
        <source>&amp;Tolerance:</source>
        <translation>&amp;Tolérance :</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Fond :</translation>
    </message>
    <message>
        <source>Tracing...</source>
        <translation>Détourage...</translation>
    </message>
</context>
<context>
    <name>TTraceTool</name>
    <message>
        <source>Tracing the region...</source>
        <translation>Détourage de la zone...</translation>
    </message>
</context>
<context>
    <name>TUrlOpener</name>
    <message>
        <source>No program on this computer could write the e-mail.</source>
        <translation>Aucun programme de cet ordinateur n&apos;a pu rédiger le courriel.</translation>
    </message>
    <message>
        <source>No program on this computer could open the page.</source>
        <translation>Aucun programme de cet ordinateur n&apos;a pu ouvrir la page.</translation>
    </message>
    <message>
        <source>
The address is:

</source>
        <translation>
L&apos;adresse est :

</translation>
    </message>
    <message>
        <source>
Open it in your browser:

</source>
        <translation>
Ouvrez-la dans votre navigateur :

</translation>
    </message>
    <message>
        <source>%1 ended with code %2</source>
        <translation>%1 s&apos;est terminé avec le code %2</translation>
    </message>
    <message>
        <source>%1 cannot be started</source>
        <translation>%1 ne peut pas être lancé</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
</context>
</TS>
