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
