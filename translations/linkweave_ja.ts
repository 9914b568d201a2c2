<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>StepText</name>
    <message>
        <source>Cut Region %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Cut %n Regions</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Duplicate Region %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n Regions</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Edit Region %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Edit %n Regions</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Region %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Regions</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Bring Region %1 to Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Bring %n Regions to Front</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Move Region %1 Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Move %n Regions Up</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Move Region %1 Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Move %n Regions Down</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Send Region %1 to Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Send %n Regions to Back</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Map Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Region %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Move %n Regions</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Nudge Region %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Nudge %n Regions</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAttributeTable</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The region cannot keep these attributes: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBackgroundWork</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TByteLimit</name>
    <message>
        <source>1 byte left</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n bytes left</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TChecksPanel</name>
    <message>
        <source>Checks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Findings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Region %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checks: nothing found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Checks: %n found</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TCommandEntry</name>
    <message>
        <source>&amp;New Image Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Image Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Image Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Image Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Image Map File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Image Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Image Map File &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import HTML Map...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove C&amp;orner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Region &amp;Below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the Next Region under the Last Click (Ctrl+B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;uplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align &amp;Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align &amp;Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align &amp;Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align &amp;Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Horizontal &amp;Centres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Horizontal Centres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Vertical Ce&amp;ntres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Vertical Centres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Distribute Horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribute &amp;Vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same &amp;Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same &amp;Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid &amp;Spacing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;nap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to the Grid, the Regions and the Picture&apos;s Edges (Alt: not)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select and Reshape Regions (V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangular Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circlular Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polygon Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Trace Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trace a Region from the Picture (T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trace &amp;All Regions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map &amp;Properties...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Generate Image Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate Image Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview in Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom 1/8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom 1/4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom 1/2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom *2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom *3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom *4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom *5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom *6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom *7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View HTML Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit Talvex Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send a Support Request to Talvex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Linkweave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Map Element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Map Element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring to &amp;Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to &amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Regions from S&amp;VG...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Map of This Page...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCommands</name>
    <message>
        <source>Paste Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Paste %n Regions</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the pasted regions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the pasted HTML...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talvex Map File (*.lwm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Image Map File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Image Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; has been modified, save?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import HTML Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the page...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing the map...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 area</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n areas</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>without a picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map was imported with these changes:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map&apos;s picture cannot be shown; its regions are drawn on a plain canvas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the picture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture of this map cannot be shown:
%1

Do you want to locate it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locate the Map&apos;s Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Talvex Linkweave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Talvex Linkweave&lt;/b&gt;&lt;br&gt;Version %1&lt;br&gt;&lt;br&gt;An editor for client-side HTML image maps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is No Map Elements in this Image Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This map names no picture file, so the preview shows no picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are You Sure You want to Delete the Map Element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>This page holds %n image maps. Which one?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are You Sure You want to Delete the %n Map Elements?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the pasted map...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 region</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n regions</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>1 region left out: the map holds no more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n regions left out: the map holds no more.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Wiki and Map Files (*.wiki *.txt *.map)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML Pages (*.html *.htm *.xhtml *.shtml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maps and Pages (*.lwm *.html *.htm *.xhtml *.shtml *.wiki *.txt *.map)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map was exported with these changes:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the map...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no other image map.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Map of This Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was opened.

Overwrite it with this map in the page as it was opened, reload it and lose the changes made here, or cancel?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the page...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Do you want to save the map as a map file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page had no image map named &quot;%1&quot;; the picture and the map went in before its &lt;/body&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG Drawings (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Regions from SVG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the drawing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import %1 from SVG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trace All Regions (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCoordinateTable</name>
    <message>
        <source>Left, top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width, height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corner %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The region would reach beyond the coordinates a map holds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDisplayOptions</name>
    <message>
        <source>Scale &amp;with the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modern pages keep the regions on the picture at any displayed size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Highlight regions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages outline a region on hover and keyboard focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight &amp;Colour...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill &amp;Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight Colour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TElementDialog</name>
    <message>
        <source>Map Element Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An area that links nowhere and covers what lies below it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter the URL for This Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the Target Frame for the Link?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What Would You Like Displayed When the Mouse is Over the Link?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What Pop-Up Text would you like?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordinates in picture pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You Must Specify a Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other attributes of the area</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TElementList</name>
    <message>
        <source>(no link)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map elements</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TElementRows</name>
    <message>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OnMouseOver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TExportDialog</name>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wiki address (links under it become wiki links)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TExportFormat</name>
    <message>
        <source>HTML page, classic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML page, modern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML page, SVG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MediaWiki image map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NCSA map file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CERN map file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormDialog</name>
    <message>
        <source>Choose the picture with the button on the right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGenerateWindow</name>
    <message>
        <source>Generated Image Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generated HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy To Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Image Map has been Copied to the Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MediaWiki image map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H&amp;TML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Me&amp;diaWiki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Style:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script in a s&amp;eparate file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For sites whose Content Security Policy forbids inline script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Sc&amp;ript...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JavaScript (*.js);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THtmlHelpGateway</name>
    <message>
        <source>Linkweave Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TImageMap</name>
    <message>
        <source>This map has polygons of more than 199 corners. Older versions of Linkweave open them simplified to 199, and the HTML they write follows the simplified outlines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A map holds at most 10,000 regions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A polygon holds at most 10,000 corners, and a map 1,000,000 in all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This map has more than 100 regions. Older versions of Linkweave open only its first 100, and the HTML they write links those alone.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>Recent &amp;Maps</source>
        <translation>最近使ったマップ(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Image Map</source>
        <translation>イメージマップ(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Arrange</source>
        <translation>配置(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>言語(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trace tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trace tolerance: how far a colour may differ from the clicked one (0 to 255) and still belong to the traced region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Checks Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid spacing in picture pixels:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The oldest step of the history can no longer be undone: it holds at most %1 MB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The %n oldest steps of the history can no longer be undone: it holds at most %1 MB.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMapEditor</name>
    <message>
        <source> (default)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMapEditorDocument</name>
    <message>
        <source>Draw Region %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMapPropertiesDialog</name>
    <message>
        <source>Map Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Map &amp;Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Default URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture &amp;Description (its alt text in modern and SVG pages)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page &amp;Language (a tag such as en or pt-BR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system&apos;s: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a well-formed BCP 47 language tag; give one such as en, pt-BR or zh-Hant-TW, or leave the field empty for the system&apos;s language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modern and SVG Pages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMessageBox</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Talvex Linkweave</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TNewMapDialog</name>
    <message>
        <source>New Image Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphic File for Image Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Map Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default URL for Image Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture&apos;s path is longer than the %1 bytes a map holds; choose a picture in a folder with a shorter path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need to Select a Graphics File and a Map Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web Graphics Files|*.gif;*.jpg;*.jpeg;*.jfif;*.png;*.webp;*.avif;*.svg|GIF Graphics|*.gif|JPEG Graphics|*.jpg;*.jpeg;*.jfif|PNG Graphics|*.png|WebP Graphics|*.webp|AVIF Graphics|*.avif|SVG Drawings|*.svg|All Files|*.*</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOpenPictureDialog</name>
    <message>
        <source>Select Web Graphics File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOutputChoice</name>
    <message>
        <source>Classic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output style: classic HTML as earlier versions wrote it, modern HTML5 with alt texts and tooltips, or an SVG that scales with the page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPictureAccessible</name>
    <message>
        <source>rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>円</translation>
    </message>
    <message>
        <source>polygon</source>
        <translation>多角形</translation>
    </message>
    <message>
        <source>region</source>
        <translation>領域</translation>
    </message>
    <message>
        <source>Region %1 of %2, %3, %4</source>
        <translation>領域 %1/%2、%3、%4</translation>
    </message>
</context>
<context>
    <name>TPictureView</name>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture with the map&apos;s regions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRemembered</name>
    <message>
        <source>Linkweave speaks %1 from its next start.</source>
        <translation>次回の起動から Linkweave は %1 で表示されます。</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>システムの言語</translation>
    </message>
</context>
<context>
    <name>TSelectTool</name>
    <message>
        <source>Click on the picture first: the region below is taken at that spot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No region lies at the spot last clicked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Corner to Region %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reshape Region %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A polygon keeps at least 3 corners.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Corner of Region %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Handle %1 of %2 of region %3: the arrow keys move it, Escape lets it go.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSplashScreen</name>
    <message>
        <source>Welcome to ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTraceAllDialog</name>
    <message>
        <source>Trace All Regions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far a colour may differ within one area (0 to 255)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Smallest area:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Most of the border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave out areas that touch the &amp;border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only inside the selection &amp;band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 too small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 line</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at the border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 beyond the map&apos;s capacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 region</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n regions</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source> (left out: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to take the colour here as the background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tolerance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracing...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTraceTool</name>
    <message>
        <source>Tracing the region...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TUrlOpener</name>
    <message>
        <source>No program on this computer could write the e-mail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program on this computer could open the page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
The address is:

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Open it in your browser:

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ended with code %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
