<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>StepText</name>
    <message>
        <source>Cut Region %1</source>
        <translation>領域 %1 の切り取り</translation>
    </message>
    <message numerus="yes">
        <source>Cut %n Regions</source>
        <translation>
            <numerusform>%n 個の領域の切り取り</numerusform>
        </translation>
    </message>
    <message>
        <source>Duplicate Region %1</source>
        <translation>領域 %1 の複製</translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n Regions</source>
        <translation>
            <numerusform>%n 個の領域の複製</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit Region %1</source>
        <translation>領域 %1 の編集</translation>
    </message>
    <message numerus="yes">
        <source>Edit %n Regions</source>
        <translation>
            <numerusform>%n 個の領域の編集</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Region %1</source>
        <translation>領域 %1 の削除</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Regions</source>
        <translation>
            <numerusform>%n 個の領域の削除</numerusform>
        </translation>
    </message>
    <message>
        <source>Bring Region %1 to Front</source>
        <translation>領域 %1 を最前面へ移動</translation>
    </message>
    <message numerus="yes">
        <source>Bring %n Regions to Front</source>
        <translation>
            <numerusform>%n 個の領域を最前面へ移動</numerusform>
        </translation>
    </message>
    <message>
        <source>Move Region %1 Up</source>
        <translation>領域 %1 を前面へ移動</translation>
    </message>
    <message numerus="yes">
        <source>Move %n Regions Up</source>
        <translation>
            <numerusform>%n 個の領域を前面へ移動</numerusform>
        </translation>
    </message>
    <message>
        <source>Move Region %1 Down</source>
        <translation>領域 %1 を背面へ移動</translation>
    </message>
    <message numerus="yes">
        <source>Move %n Regions Down</source>
        <translation>
            <numerusform>%n 個の領域を背面へ移動</numerusform>
        </translation>
    </message>
    <message>
        <source>Send Region %1 to Back</source>
        <translation>領域 %1 を最背面へ移動</translation>
    </message>
    <message numerus="yes">
        <source>Send %n Regions to Back</source>
        <translation>
            <numerusform>%n 個の領域を最背面へ移動</numerusform>
        </translation>
    </message>
    <message>
        <source>Map Properties</source>
        <translation>マップのプロパティ</translation>
    </message>
    <message>
        <source>Move Region %1</source>
        <translation>領域 %1 の移動</translation>
    </message>
    <message numerus="yes">
        <source>Move %n Regions</source>
        <translation>
            <numerusform>%n 個の領域の移動</numerusform>
        </translation>
    </message>
    <message>
        <source>Nudge Region %1</source>
        <translation>領域 %1 の微調整</translation>
    </message>
    <message numerus="yes">
        <source>Nudge %n Regions</source>
        <translation>
            <numerusform>%n 個の領域の微調整</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAttributeTable</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>The region cannot keep these attributes: %1.</source>
        <translation>この領域には次の属性を保持できません: %1。</translation>
    </message>
</context>
<context>
    <name>TBackgroundWork</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>TByteLimit</name>
    <message>
        <source>1 byte left</source>
        <translation>残り 1 バイト</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes left</source>
        <translation>
            <numerusform>残り %n バイト</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TChecksPanel</name>
    <message>
        <source>Checks</source>
        <translation>チェック</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>検出結果</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>チェック項目</translation>
    </message>
    <message>
        <source>What is wrong</source>
        <translation>問題点</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>マップ</translation>
    </message>
    <message>
        <source>Region %1</source>
        <translation>領域 %1</translation>
    </message>
    <message>
        <source>Checks: nothing found</source>
        <translation>チェック: 問題なし</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>チェックしています...</translation>
    </message>
    <message numerus="yes">
        <source>Checks: %n found</source>
        <translation>
            <numerusform>チェック: %n 件の問題</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TCommandEntry</name>
    <message>
        <source>&amp;New Image Map</source>
        <translation>新しいイメージマップ(&amp;N)</translation>
    </message>
    <message>
        <source>New Image Map</source>
        <translation>新しいイメージマップ</translation>
    </message>
    <message>
        <source>&amp;Open Image Map</source>
        <translation>イメージマップを開く(&amp;O)</translation>
    </message>
    <message>
        <source>Open Image Map</source>
        <translation>イメージマップを開く</translation>
    </message>
    <message>
        <source>&amp;Save Image Map File</source>
        <translation>イメージマップファイルを保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save Image Map</source>
        <translation>イメージマップを保存</translation>
    </message>
    <message>
        <source>Save Image Map File &amp;As...</source>
        <translation>名前を付けてイメージマップファイルを保存(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Import HTML Map...</source>
        <translation>HTML マップをインポート(&amp;I)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直す(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Remove C&amp;orner</source>
        <translation>頂点を削除(&amp;O)</translation>
    </message>
    <message>
        <source>Select Region &amp;Below</source>
        <translation>下の領域を選択(&amp;S)</translation>
    </message>
    <message>
        <source>Select the Next Region under the Last Click (Ctrl+B)</source>
        <translation>最後にクリックした位置で、次に下にある領域を選択 (Ctrl+B)</translation>
    </message>
    <message>
        <source>D&amp;uplicate</source>
        <translation>複製(&amp;L)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>すべて選択(&amp;A)</translation>
    </message>
    <message>
        <source>Align &amp;Left</source>
        <translation>左揃え(&amp;L)</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>左揃え</translation>
    </message>
    <message>
        <source>Align &amp;Right</source>
        <translation>右揃え(&amp;R)</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>右揃え</translation>
    </message>
    <message>
        <source>Align &amp;Top</source>
        <translation>上揃え(&amp;T)</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>上揃え</translation>
    </message>
    <message>
        <source>Align &amp;Bottom</source>
        <translation>下揃え(&amp;B)</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>下揃え</translation>
    </message>
    <message>
        <source>Align Horizontal &amp;Centres</source>
        <translation>左右中央揃え(&amp;C)</translation>
    </message>
    <message>
        <source>Align Horizontal Centres</source>
        <translation>左右中央揃え</translation>
    </message>
    <message>
        <source>Align Vertical Ce&amp;ntres</source>
        <translation>上下中央揃え(&amp;N)</translation>
    </message>
    <message>
        <source>Align Vertical Centres</source>
        <translation>上下中央揃え</translation>
    </message>
    <message>
        <source>&amp;Distribute Horizontally</source>
        <translation>左右に等間隔に配置(&amp;D)</translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation>左右に等間隔に配置</translation>
    </message>
    <message>
        <source>Distribute &amp;Vertically</source>
        <translation>上下に等間隔に配置(&amp;V)</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation>上下に等間隔に配置</translation>
    </message>
    <message>
        <source>Same &amp;Width</source>
        <translation>幅を揃える(&amp;W)</translation>
    </message>
    <message>
        <source>Same Width</source>
        <translation>幅を揃える</translation>
    </message>
    <message>
        <source>Same &amp;Height</source>
        <translation>高さを揃える(&amp;H)</translation>
    </message>
    <message>
        <source>Same Height</source>
        <translation>高さを揃える</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>グリッドを表示(&amp;G)</translation>
    </message>
    <message>
        <source>Grid &amp;Spacing...</source>
        <translation>グリッドの間隔(&amp;S)...</translation>
    </message>
    <message>
        <source>S&amp;nap</source>
        <translation>スナップ(&amp;N)</translation>
    </message>
    <message>
        <source>Snap to the Grid, the Regions and the Picture&apos;s Edges (Alt: not)</source>
        <translation>グリッド、領域、画像の端にスナップ (Alt キーを押している間はスナップしない)</translation>
    </message>
    <message>
        <source>&amp;Select Region</source>
        <translation>領域を選択(&amp;S)</translation>
    </message>
    <message>
        <source>Select and Reshape Regions (V)</source>
        <translation>領域を選択・変形 (V)</translation>
    </message>
    <message>
        <source>Rectangle Region</source>
        <translation>矩形領域</translation>
    </message>
    <message>
        <source>Rectangular Region</source>
        <translation>矩形領域</translation>
    </message>
    <message>
        <source>Circle Region</source>
        <translation>円形領域</translation>
    </message>
    <message>
        <source>Circlular Region</source>
        <translation>円形領域</translation>
    </message>
    <message>
        <source>Polygon Region</source>
        <translation>多角形領域</translation>
    </message>
    <message>
        <source>&amp;Trace Region</source>
        <translation>領域をトレース(&amp;T)</translation>
    </message>
    <message>
        <source>Trace a Region from the Picture (T)</source>
        <translation>画像から領域をトレース (T)</translation>
    </message>
    <message>
        <source>Trace &amp;All Regions...</source>
        <translation>すべての領域をトレース(&amp;A)...</translation>
    </message>
    <message>
        <source>Map &amp;Properties...</source>
        <translation>マップのプロパティ(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Generate Image Map</source>
        <translation>イメージマップを生成(&amp;G)</translation>
    </message>
    <message>
        <source>Generate Image Map</source>
        <translation>イメージマップを生成</translation>
    </message>
    <message>
        <source>Preview in Browser</source>
        <translation>ブラウザーでプレビュー</translation>
    </message>
    <message>
        <source>Zoom 1/8</source>
        <translation>ズーム 1/8</translation>
    </message>
    <message>
        <source>Zoom 1/4</source>
        <translation>ズーム 1/4</translation>
    </message>
    <message>
        <source>Zoom 1/2</source>
        <translation>ズーム 1/2</translation>
    </message>
    <message>
        <source>Normal View</source>
        <translation>等倍表示</translation>
    </message>
    <message>
        <source>Zoom *2</source>
        <translation>ズーム ×2</translation>
    </message>
    <message>
        <source>Zoom *3</source>
        <translation>ズーム ×3</translation>
    </message>
    <message>
        <source>Zoom *4</source>
        <translation>ズーム ×4</translation>
    </message>
    <message>
        <source>Zoom *5</source>
        <translation>ズーム ×5</translation>
    </message>
    <message>
        <source>Zoom *6</source>
        <translation>ズーム ×6</translation>
    </message>
    <message>
        <source>Zoom *7</source>
        <translation>ズーム ×7</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>拡大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>縮小(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>ウィンドウに合わせる(&amp;F)</translation>
    </message>
    <message>
        <source>View HTML Help</source>
        <translation>HTML ヘルプを表示</translation>
    </message>
    <message>
        <source>Visit Talvex Online</source>
        <translation>Talvex のウェブサイトを開く</translation>
    </message>
    <message>
        <source>Send a Support Request to Talvex</source>
        <translation>Talvex にサポートを依頼</translation>
    </message>
    <message>
        <source>&amp;About Linkweave</source>
        <translation>Linkweave について(&amp;A)</translation>
    </message>
    <message>
        <source>Delete Map Element</source>
        <translation>マップ要素を削除</translation>
    </message>
    <message>
        <source>Edit Map Element</source>
        <translation>マップ要素を編集</translation>
    </message>
    <message>
        <source>Bring to &amp;Front</source>
        <translation>最前面へ移動(&amp;F)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>前面へ移動(&amp;M)</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>背面へ移動(&amp;D)</translation>
    </message>
    <message>
        <source>Send to &amp;Back</source>
        <translation>最背面へ移動(&amp;B)</translation>
    </message>
    <message>
        <source>Import Regions from S&amp;VG...</source>
        <translation>SVG から領域をインポート(&amp;V)...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>エクスポート(&amp;E)...</translation>
    </message>
    <message>
        <source>Other Map of This Page...</source>
        <translation>このページの別のマップ...</translation>
    </message>
</context>
<context>
    <name>TCommands</name>
    <message>
        <source>Paste Region</source>
        <translation>領域の貼り付け</translation>
    </message>
    <message numerus="yes">
        <source>Paste %n Regions</source>
        <translation>
            <numerusform>%n 個の領域の貼り付け</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the pasted regions...</source>
        <translation>貼り付けた領域を読み込んでいます...</translation>
    </message>
    <message>
        <source>Reading the pasted HTML...</source>
        <translation>貼り付けた HTML を読み込んでいます...</translation>
    </message>
    <message>
        <source>Talvex Map File (*.lwm)</source>
        <translation>Talvex マップファイル (*.lwm)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Save Image Map File</source>
        <translation>イメージマップファイルを保存</translation>
    </message>
    <message>
        <source>Open Image Map</source>
        <translation>イメージマップを開く</translation>
    </message>
    <message>
        <source>Image Map</source>
        <translation>イメージマップ</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has been modified, save?</source>
        <translation>「%1」は変更されています。保存しますか?</translation>
    </message>
    <message>
        <source>Import HTML Map</source>
        <translation>HTML マップのインポート</translation>
    </message>
    <message>
        <source>Reading the page...</source>
        <translation>ページを読み込んでいます...</translation>
    </message>
    <message>
        <source>Importing the map...</source>
        <translation>マップをインポートしています...</translation>
    </message>
    <message>
        <source>1 area</source>
        <translation>1 個のエリア</translation>
    </message>
    <message numerus="yes">
        <source>%n areas</source>
        <translation>
            <numerusform>%n 個のエリア</numerusform>
        </translation>
    </message>
    <message>
        <source>without a picture</source>
        <translation>画像なし</translation>
    </message>
    <message>
        <source>on %1</source>
        <translation>画像: %1</translation>
    </message>
    <message>
        <source>The map was imported with these changes:
</source>
        <translation>マップは次の変更を加えてインポートされました:
</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 は既に存在します。
置き換えますか?</translation>
    </message>
    <message>
        <source>The map&apos;s picture cannot be shown; its regions are drawn on a plain canvas.</source>
        <translation>マップの画像を表示できません。領域は無地のキャンバスに描画されます。</translation>
    </message>
    <message>
        <source>Reading the picture...</source>
        <translation>画像を読み込んでいます...</translation>
    </message>
    <message>
        <source>The picture of this map cannot be shown:
%1

Do you want to locate it?</source>
        <translation>このマップの画像を表示できません:
%1

画像の場所を指定しますか?</translation>
    </message>
    <message>
        <source>Locate the Map&apos;s Picture</source>
        <translation>マップの画像の場所を指定</translation>
    </message>
    <message>
        <source>About Talvex Linkweave</source>
        <translation>Talvex Linkweave について</translation>
    </message>
    <message>
        <source>&lt;b&gt;Talvex Linkweave&lt;/b&gt;&lt;br&gt;Version %1&lt;br&gt;&lt;br&gt;An editor for client-side HTML image maps.</source>
        <translation>&lt;b&gt;Talvex Linkweave&lt;/b&gt;&lt;br&gt;バージョン %1&lt;br&gt;&lt;br&gt;クライアントサイド HTML イメージマップのエディターです。</translation>
    </message>
    <message>
        <source>There is No Map Elements in this Image Map</source>
        <translation>このイメージマップにはマップ要素がありません。</translation>
    </message>
    <message>
        <source>This map names no picture file, so the preview shows no picture.</source>
        <translation>このマップには画像ファイルが指定されていないため、プレビューに画像は表示されません。</translation>
    </message>
    <message>
        <source>Are You Sure You want to Delete the Map Element?</source>
        <translation>このマップ要素を削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Reading the pasted map...</source>
        <translation>貼り付けたマップを読み込んでいます...</translation>
    </message>
    <message>
        <source>1 region</source>
        <translation>1 個の領域</translation>
    </message>
    <message numerus="yes">
        <source>%n regions</source>
        <translation>
            <numerusform>%n 個の領域</numerusform>
        </translation>
    </message>
    <message>
        <source>1 region left out: the map holds no more.</source>
        <translation>1 個の領域を除外しました: マップにはこれ以上入りません。</translation>
    </message>
    <message numerus="yes">
        <source>%n regions left out: the map holds no more.</source>
        <translation>
            <numerusform>%n 個の領域を除外しました: マップにはこれ以上入りません。</numerusform>
        </translation>
    </message>
    <message>
        <source>Wiki and Map Files (*.wiki *.txt *.map)</source>
        <translation>Wiki ファイルとマップファイル (*.wiki *.txt *.map)</translation>
    </message>
    <message>
        <source>HTML Pages (*.html *.htm *.xhtml *.shtml)</source>
        <translation>HTML ページ (*.html *.htm *.xhtml *.shtml)</translation>
    </message>
    <message>
        <source>Maps and Pages (*.lwm *.html *.htm *.xhtml *.shtml *.wiki *.txt *.map)</source>
        <translation>マップとページ (*.lwm *.html *.htm *.xhtml *.shtml *.wiki *.txt *.map)</translation>
    </message>
    <message numerus="yes">
        <source>This page holds %n image maps. Which one?</source>
        <translation>
            <numerusform>このページには %n 個のイメージマップがあります。どれをインポートしますか?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are You Sure You want to Delete the %n Map Elements?</source>
        <translation>
            <numerusform>%n 個のマップ要素を削除してもよろしいですか?</numerusform>
        </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>%1 にエクスポートしました</translation>
    </message>
    <message>
        <source>The map was exported with these changes:
</source>
        <translation>マップは次の変更を加えてエクスポートされました:
</translation>
    </message>
    <message>
        <source>Reading the map...</source>
        <translation>マップを読み込んでいます...</translation>
    </message>
    <message>
        <source>%1 holds no other image map.</source>
        <translation>%1 には他のイメージマップはありません。</translation>
    </message>
    <message>
        <source>Other Map of This Page</source>
        <translation>このページの別のマップ</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was opened.

Overwrite it with this map in the page as it was opened, reload it and lose the changes made here, or cancel?</source>
        <translation>%1 は開いた後にディスク上で変更されています。

開いたときの状態のページにこのマップを入れて上書きしますか? それとも再読み込みしてここでの変更を破棄しますか? あるいはキャンセルしますか?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>上書き</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>Writing the page...</source>
        <translation>ページを書き込んでいます...</translation>
    </message>
    <message>
        <source>

Do you want to save the map as a map file?</source>
        <translation>

マップをマップファイルとして保存しますか?</translation>
    </message>
    <message>
        <source>The page had no image map named &quot;%1&quot;; the picture and the map went in before its &lt;/body&gt;.</source>
        <translation>ページには「%1」という名前のイメージマップがなかったため、画像とマップを &lt;/body&gt; の前に挿入しました。</translation>
    </message>
    <message>
        <source>SVG Drawings (*.svg)</source>
        <translation>SVG ドローイング (*.svg)</translation>
    </message>
    <message>
        <source>Import Regions from SVG</source>
        <translation>SVG から領域をインポート</translation>
    </message>
    <message>
        <source>Reading the drawing...</source>
        <translation>ドローイングを読み込んでいます...</translation>
    </message>
    <message>
        <source>Import %1 from SVG</source>
        <translation>SVG から %1 をインポート</translation>
    </message>
    <message>
        <source>Trace All Regions (%1)</source>
        <translation>すべての領域をトレース (%1)</translation>
    </message>
    <message>
        <source>%1 is a longer path than the 255 bytes a map holds</source>
        <translation>パス %1 は、マップに保持できる 255 バイトを超えています</translation>
    </message>
</context>
<context>
    <name>TCoordinateTable</name>
    <message>
        <source>Left, top</source>
        <translation>左、上</translation>
    </message>
    <message>
        <source>Width, height</source>
        <translation>幅、高さ</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>中心</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Corner %1</source>
        <translation>頂点 %1</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Centre X</source>
        <translation>中心 X</translation>
    </message>
    <message>
        <source>Centre Y</source>
        <translation>中心 Y</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3</source>
        <translation>%1 は %2 から %3 までの整数で指定してください</translation>
    </message>
    <message>
        <source>The region would reach beyond the coordinates a map holds</source>
        <translation>領域がマップで扱える座標の範囲を超えてしまいます</translation>
    </message>
</context>
<context>
    <name>TDisplayOptions</name>
    <message>
        <source>Scale &amp;with the picture</source>
        <translation>画像に合わせて拡大縮小(&amp;W)</translation>
    </message>
    <message>
        <source>Modern pages keep the regions on the picture at any displayed size</source>
        <translation>モダンなページでは、画像の表示サイズにかかわらず領域が画像上の同じ位置に保たれます</translation>
    </message>
    <message>
        <source>&amp;Highlight regions</source>
        <translation>領域を強調表示(&amp;H)</translation>
    </message>
    <message>
        <source>Pages outline a region on hover and keyboard focus</source>
        <translation>ページ上で、マウスを重ねたときやキーボードフォーカスがあるときに領域の輪郭を表示します</translation>
    </message>
    <message>
        <source>Highlight &amp;Colour...</source>
        <translation>強調表示の色(&amp;C)...</translation>
    </message>
    <message>
        <source>Fill &amp;Opacity</source>
        <translation>塗りつぶしの不透明度(&amp;O)</translation>
    </message>
    <message>
        <source>Highlight Colour</source>
        <translation>強調表示の色</translation>
    </message>
</context>
<context>
    <name>TElementDialog</name>
    <message>
        <source>Map Element Information</source>
        <translation>マップ要素の情報</translation>
    </message>
    <message>
        <source>&amp;No link</source>
        <translation>リンクなし(&amp;N)</translation>
    </message>
    <message>
        <source>An area that links nowhere and covers what lies below it</source>
        <translation>どこにもリンクせず、その下にあるものを覆うエリア</translation>
    </message>
    <message>
        <source>Please Enter the URL for This Link</source>
        <translation>このリンクの URL を入力してください</translation>
    </message>
    <message>
        <source>What is the Target Frame for the Link?</source>
        <translation>リンクのターゲットフレームを指定してください</translation>
    </message>
    <message>
        <source>What Would You Like Displayed When the Mouse is Over the Link?</source>
        <translation>リンクの上にマウスがあるときに表示するテキストを入力してください</translation>
    </message>
    <message>
        <source>What Pop-Up Text would you like?</source>
        <translation>ポップアップで表示するテキストを入力してください</translation>
    </message>
    <message>
        <source>Coordinates in picture pixels</source>
        <translation>座標 (画像のピクセル単位)</translation>
    </message>
    <message>
        <source>You Must Specify a Link</source>
        <translation>リンクを指定してください。</translation>
    </message>
    <message>
        <source>Other attributes of the area</source>
        <translation>エリアのその他の属性</translation>
    </message>
    <message>
        <source>(several)</source>
        <translation>(複数)</translation>
    </message>
</context>
<context>
    <name>TElementList</name>
    <message>
        <source>(no link)</source>
        <translation>(リンクなし)</translation>
    </message>
    <message>
        <source>Map elements</source>
        <translation>マップ要素</translation>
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
        <translation>ターゲットフレーム</translation>
    </message>
    <message>
        <source>OnMouseOver</source>
        <translation>マウスオーバー</translation>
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
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>&amp;Format</source>
        <translation>形式(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Wiki address (links under it become wiki links)</source>
        <translation>Wiki のアドレス (これより下へのリンクは Wiki リンクになります)(&amp;W)</translation>
    </message>
</context>
<context>
    <name>TExportFormat</name>
    <message>
        <source>HTML page, classic</source>
        <translation>HTML ページ (クラシック)</translation>
    </message>
    <message>
        <source>HTML page, modern</source>
        <translation>HTML ページ (モダン)</translation>
    </message>
    <message>
        <source>HTML page, SVG</source>
        <translation>HTML ページ (SVG)</translation>
    </message>
    <message>
        <source>MediaWiki image map</source>
        <translation>MediaWiki イメージマップ</translation>
    </message>
    <message>
        <source>NCSA map file</source>
        <translation>NCSA マップファイル</translation>
    </message>
    <message>
        <source>CERN map file</source>
        <translation>CERN マップファイル</translation>
    </message>
</context>
<context>
    <name>TFinding</name>
    <message>
        <source>Its rectangle has no width or no height; a browser never follows it.</source>
        <translation>矩形の幅または高さが 0 です。ブラウザーはこのリンクをたどりません。</translation>
    </message>
    <message>
        <source>Its circle has a radius of 0; a browser never follows it.</source>
        <translation>円の半径が 0 です。ブラウザーはこのリンクをたどりません。</translation>
    </message>
    <message>
        <source>Its polygon has fewer than 3 distinct corners; a browser never follows it.</source>
        <translation>多角形の異なる頂点が 3 つ未満です。ブラウザーはこのリンクをたどりません。</translation>
    </message>
    <message>
        <source>Its link holds the control character %1, which no page may hold; the page leaves it out.</source>
        <translation>リンクに制御文字 %1 が含まれています。ページには含められないため、ページでは省かれます。</translation>
    </message>
    <message>
        <source>Its link holds a double quote, which ends its attribute early.</source>
        <translation>リンクに二重引用符が含まれています。属性がそこで途切れてしまいます。</translation>
    </message>
    <message>
        <source>Its target frame holds the control character %1, which no page may hold; the page leaves it out.</source>
        <translation>ターゲットフレームに制御文字 %1 が含まれています。ページには含められないため、ページでは省かれます。</translation>
    </message>
    <message>
        <source>Its target frame holds a double quote, which ends its attribute early.</source>
        <translation>ターゲットフレームに二重引用符が含まれています。属性がそこで途切れてしまいます。</translation>
    </message>
    <message>
        <source>Its ALT text holds the control character %1, which no page may hold; the page leaves it out.</source>
        <translation>ALT テキストに制御文字 %1 が含まれています。ページには含められないため、ページでは省かれます。</translation>
    </message>
    <message>
        <source>Its ALT text holds a double quote, which ends its attribute early.</source>
        <translation>ALT テキストに二重引用符が含まれています。属性がそこで途切れてしまいます。</translation>
    </message>
    <message>
        <source>Its mouse-over text holds the control character %1, which no page may hold; the page leaves it out.</source>
        <translation>マウスオーバーテキストに制御文字 %1 が含まれています。ページには含められないため、ページでは省かれます。</translation>
    </message>
    <message>
        <source>Its mouse-over text holds a double quote, which ends its attribute early.</source>
        <translation>マウスオーバーテキストに二重引用符が含まれています。属性がそこで途切れてしまいます。</translation>
    </message>
    <message>
        <source>Its name holds the control character %1, which no page may hold; the page leaves it out.</source>
        <translation>マップ名に制御文字 %1 が含まれています。ページには含められないため、ページでは省かれます。</translation>
    </message>
    <message>
        <source>Its name holds a double quote, which ends its attribute early.</source>
        <translation>マップ名に二重引用符が含まれています。属性がそこで途切れてしまいます。</translation>
    </message>
    <message>
        <source>Its picture path holds the control character %1, which no page may hold; the page leaves it out.</source>
        <translation>画像のパスに制御文字 %1 が含まれています。ページには含められないため、ページでは省かれます。</translation>
    </message>
    <message>
        <source>Its picture path holds a double quote, which ends its attribute early.</source>
        <translation>画像のパスに二重引用符が含まれています。属性がそこで途切れてしまいます。</translation>
    </message>
    <message>
        <source>Its default link holds the control character %1, which no page may hold; the page leaves it out.</source>
        <translation>既定のリンクに制御文字 %1 が含まれています。ページには含められないため、ページでは省かれます。</translation>
    </message>
    <message>
        <source>Its default link holds a double quote, which ends its attribute early.</source>
        <translation>既定のリンクに二重引用符が含まれています。属性がそこで途切れてしまいます。</translation>
    </message>
    <message>
        <source>Its picture description holds the control character %1, which no page may hold; the page leaves it out.</source>
        <translation>画像の説明に制御文字 %1 が含まれています。ページには含められないため、ページでは省かれます。</translation>
    </message>
    <message>
        <source>Its picture description holds a double quote, which ends its attribute early.</source>
        <translation>画像の説明に二重引用符が含まれています。属性がそこで途切れてしまいます。</translation>
    </message>
    <message>
        <source>Its mouse-over text holds an apostrophe, which ends the status-bar script early.</source>
        <translation>マウスオーバーテキストにアポストロフィが含まれています。ステータスバーのスクリプトがそこで途切れてしまいます。</translation>
    </message>
    <message>
        <source>The picture cannot be read, so its size cannot be written and the regions are not checked against it.</source>
        <translation>画像を読み込めないため、サイズを書き出せず、領域も画像に照らしてチェックされません。</translation>
    </message>
    <message>
        <source>The picture has no description; give it one in Map Properties.</source>
        <translation>画像に説明がありません。マップのプロパティで設定してください。</translation>
    </message>
    <message>
        <source>The page language &quot;%1&quot; is not a well-formed BCP 47 language tag, so browsers and screen readers cannot use it; correct it in Map Properties (en, pt-BR, zh-Hant-TW).</source>
        <translation>ページの言語「%1」は正しい形式の BCP 47 言語タグではないため、ブラウザーやスクリーンリーダーは利用できません。マップのプロパティで修正してください (ja、pt-BR、zh-Hant-TW など)。</translation>
    </message>
    <message>
        <source>1 region has a mouse-over text, which goes to the status bar, and current browsers ignore that; the modern style shows it as a tooltip.</source>
        <translation>1 個の領域にマウスオーバーテキストがあります。これはステータスバーに表示されるもので、現在のブラウザーは無視します。モダンスタイルではツールチップとして表示されます。</translation>
    </message>
    <message numerus="yes">
        <source>%n regions have a mouse-over text, which goes to the status bar, and current browsers ignore that; the modern style shows it as a tooltip.</source>
        <translation>
            <numerusform>%n 個の領域にマウスオーバーテキストがあります。これはステータスバーに表示されるもので、現在のブラウザーは無視します。モダンスタイルではツールチップとして表示されます。</numerusform>
        </translation>
    </message>
    <message>
        <source>The map scales with the picture, but the picture&apos;s size cannot be read, so its img has no width and height: the page moves as the picture loads, and the regions follow it only once it has.</source>
        <translation>マップは画像に合わせて拡大縮小しますが、画像のサイズを読み込めないため、img に幅と高さがありません。画像の読み込み中にページがずれ、領域は読み込みが終わってから追従します。</translation>
    </message>
    <message>
        <source>The map scales with the picture, but the picture cannot be found, so a page has no picture for the regions to follow.</source>
        <translation>マップは画像に合わせて拡大縮小しますが、画像が見つからないため、ページには領域が追従する画像がありません。</translation>
    </message>
    <message>
        <source>It lies wholly outside the picture.</source>
        <translation>画像の完全に外側にあります。</translation>
    </message>
    <message>
        <source>Earlier regions cover it entirely, so a browser never follows it.</source>
        <translation>前にある領域に完全に覆われているため、ブラウザーはこのリンクをたどりません。</translation>
    </message>
    <message>
        <source>It has no ALT text, which screen readers need.</source>
        <translation>スクリーンリーダーに必要な ALT テキストがありません。</translation>
    </message>
    <message>
        <source>Its link is empty.</source>
        <translation>リンクが空です。</translation>
    </message>
    <message>
        <source>Region %1 was not checked for reachability: the map&apos;s outlines are too detailed to check it quickly.</source>
        <translation>領域 %1 は到達可能かどうかを確認していません。マップの輪郭が細かすぎて、すばやく確認できないためです。</translation>
    </message>
    <message>
        <source>Regions %1 to %2 were not checked for reachability: the map&apos;s outlines are too detailed to check them all quickly.</source>
        <translation>領域 %1 から %2 は到達可能かどうかを確認していません。マップの輪郭が細かすぎて、すべてをすばやく確認できないためです。</translation>
    </message>
</context>
<context>
    <name>TFindingCode</name>
    <message>
        <source>breaks-markup</source>
        <translation>マークアップの破損</translation>
    </message>
    <message>
        <source>picture-missing</source>
        <translation>画像なし</translation>
    </message>
    <message>
        <source>missing-picture-alt</source>
        <translation>画像の説明なし</translation>
    </message>
    <message>
        <source>bad-language</source>
        <translation>言語タグの誤り</translation>
    </message>
    <message>
        <source>status-script</source>
        <translation>ステータスバーのスクリプト</translation>
    </message>
    <message>
        <source>responsive-no-size</source>
        <translation>サイズ不明の拡大縮小</translation>
    </message>
    <message>
        <source>responsive-picture-missing</source>
        <translation>画像なしの拡大縮小</translation>
    </message>
    <message>
        <source>empty-shape</source>
        <translation>空の図形</translation>
    </message>
    <message>
        <source>outside-picture</source>
        <translation>画像の外</translation>
    </message>
    <message>
        <source>unreachable</source>
        <translation>到達不能</translation>
    </message>
    <message>
        <source>missing-alt</source>
        <translation>ALT テキストなし</translation>
    </message>
    <message>
        <source>empty-link</source>
        <translation>リンクが空</translation>
    </message>
    <message>
        <source>reach-unchecked</source>
        <translation>到達性未確認</translation>
    </message>
</context>
<context>
    <name>TFormDialog</name>
    <message>
        <source>Choose the picture with the button on the right</source>
        <translation>右のボタンで画像を選択してください</translation>
    </message>
    <message>
        <source>Choose the Picture</source>
        <translation>画像を選択</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>TGenerateWindow</name>
    <message>
        <source>Generated Image Map</source>
        <translation>生成されたイメージマップ</translation>
    </message>
    <message>
        <source>Generated HTML</source>
        <translation>生成された HTML</translation>
    </message>
    <message>
        <source>Copy To Clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>Your Image Map has been Copied to the Clipboard</source>
        <translation>イメージマップをクリップボードにコピーしました。</translation>
    </message>
    <message>
        <source>MediaWiki image map</source>
        <translation>MediaWiki イメージマップ</translation>
    </message>
    <message>
        <source>H&amp;TML</source>
        <translation>HTML(&amp;T)</translation>
    </message>
    <message>
        <source>Me&amp;diaWiki</source>
        <translation>MediaWiki(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Style:</source>
        <translation>スタイル(&amp;S):</translation>
    </message>
    <message>
        <source>Script in a s&amp;eparate file</source>
        <translation>スクリプトを別のファイルにする(&amp;E)</translation>
    </message>
    <message>
        <source>For sites whose Content Security Policy forbids inline script</source>
        <translation>コンテンツセキュリティポリシー (CSP) でインラインスクリプトが禁止されているサイト向け</translation>
    </message>
    <message>
        <source>Script file name</source>
        <translation>スクリプトのファイル名</translation>
    </message>
    <message>
        <source>Save Sc&amp;ript...</source>
        <translation>スクリプトを保存(&amp;R)...</translation>
    </message>
    <message>
        <source>Save Script</source>
        <translation>スクリプトを保存</translation>
    </message>
    <message>
        <source>JavaScript (*.js);;All Files (*)</source>
        <translation>JavaScript (*.js);;すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>THtmlHelpGateway</name>
    <message>
        <source>Linkweave Help</source>
        <translation>Linkweave ヘルプ (英語のみ)</translation>
    </message>
</context>
<context>
    <name>TImageMap</name>
    <message>
        <source>This map has polygons of more than 199 corners. Older versions of Linkweave open them simplified to 199, and the HTML they write follows the simplified outlines.</source>
        <translation>このマップには頂点が 199 個を超える多角形があります。古いバージョンの Linkweave では 199 個の頂点に簡略化して開かれ、書き出される HTML も簡略化された輪郭になります。</translation>
    </message>
    <message>
        <source>A map holds at most 10,000 regions.</source>
        <translation>1 つのマップに入れられる領域は最大 10,000 個です。</translation>
    </message>
    <message>
        <source>A polygon holds at most 10,000 corners, and a map 1,000,000 in all.</source>
        <translation>多角形 1 つの頂点は最大 10,000 個、マップ全体では最大 1,000,000 個です。</translation>
    </message>
    <message>
        <source>This map has more than 100 regions. Older versions of Linkweave open only its first 100, and the HTML they write links those alone.</source>
        <translation>このマップには 100 個を超える領域があります。古いバージョンの Linkweave では最初の 100 個しか開かれず、書き出される HTML にもそれらのリンクしか含まれません。</translation>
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
        <translation>ツール</translation>
    </message>
    <message>
        <source>Trace tolerance</source>
        <translation>トレースの許容値</translation>
    </message>
    <message>
        <source>Trace tolerance: how far a colour may differ from the clicked one (0 to 255) and still belong to the traced region</source>
        <translation>トレースの許容値: クリックした色とどれだけ異なる色までトレースする領域に含めるか (0 ～ 255)</translation>
    </message>
    <message>
        <source>&amp;Checks Panel</source>
        <translation>チェックパネル(&amp;C)</translation>
    </message>
    <message>
        <source>Grid Spacing</source>
        <translation>グリッドの間隔</translation>
    </message>
    <message>
        <source>Grid spacing in picture pixels:</source>
        <translation>グリッドの間隔 (画像のピクセル単位):</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>元に戻す(&amp;U): %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>やり直す(&amp;R): %1</translation>
    </message>
    <message>
        <source>The oldest step of the history can no longer be undone: it holds at most %1 MB.</source>
        <translation>履歴の最も古い操作は元に戻せなくなりました: 履歴に保持できるのは最大 %1 MB です。</translation>
    </message>
    <message numerus="yes">
        <source>The %n oldest steps of the history can no longer be undone: it holds at most %1 MB.</source>
        <translation>
            <numerusform>履歴の古い操作 %n 件は元に戻せなくなりました: 履歴に保持できるのは最大 %1 MB です。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMapEditor</name>
    <message>
        <source> (default)</source>
        <translation> (既定)</translation>
    </message>
</context>
<context>
    <name>TMapEditorDocument</name>
    <message>
        <source>Draw Region %1</source>
        <translation>領域 %1 の描画</translation>
    </message>
</context>
<context>
    <name>TMapPropertiesDialog</name>
    <message>
        <source>Map Properties</source>
        <translation>マップのプロパティ</translation>
    </message>
    <message>
        <source>Image Map &amp;Name</source>
        <translation>イメージマップ名(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Default URL</source>
        <translation>既定の URL(&amp;D)</translation>
    </message>
    <message>
        <source>Picture &amp;Description (its alt text in modern and SVG pages)</source>
        <translation>画像の説明 (モダンおよび SVG ページでの alt テキスト)(&amp;E)</translation>
    </message>
    <message>
        <source>Page &amp;Language (a tag such as en or pt-BR)</source>
        <translation>ページの言語 (en や pt-BR などのタグ)(&amp;L)</translation>
    </message>
    <message>
        <source>the system&apos;s: %1</source>
        <translation>システムの言語: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a well-formed BCP 47 language tag; give one such as en, pt-BR or zh-Hant-TW, or leave the field empty for the system&apos;s language</source>
        <translation>「%1」は正しい形式の BCP 47 言語タグではありません。en、pt-BR、zh-Hant-TW のようなタグを指定するか、システムの言語を使う場合は空欄にしてください</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>画像(&amp;P)</translation>
    </message>
    <message>
        <source>Modern and SVG Pages</source>
        <translation>モダンおよび SVG ページ</translation>
    </message>
</context>
<context>
    <name>TMessage</name>
    <message>
        <source>The regions on the clipboard are too many to paste</source>
        <translation>クリップボードの領域が多すぎるため貼り付けられません</translation>
    </message>
    <message>
        <source>The clipboard</source>
        <translation>クリップボード</translation>
    </message>
    <message>
        <source>The clipboard holds no regions</source>
        <translation>クリップボードに領域がありません</translation>
    </message>
    <message>
        <source>The HTML on the clipboard is too long to paste</source>
        <translation>クリップボードの HTML が長すぎるため貼り付けられません</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 は存在しません</translation>
    </message>
    <message>
        <source>%1 is an %2 picture, not a map file. To draw a map over it, use File &gt; New Image Map</source>
        <translation>%1 は %2 画像で、イメージマップファイルではありません。この画像の上にマップを描くには、[ファイル] &gt; [新しいイメージマップ] を使用してください</translation>
    </message>
    <message>
        <source>%1 is a %2 picture, not a map file. To draw a map over it, use File &gt; New Image Map</source>
        <translation>%1 は %2 画像で、イメージマップファイルではありません。この画像の上にマップを描くには、[ファイル] &gt; [新しいイメージマップ] を使用してください</translation>
    </message>
    <message>
        <source>The map names no picture</source>
        <translation>マップに画像が指定されていません</translation>
    </message>
    <message>
        <source>a map text</source>
        <translation>マップのテキスト</translation>
    </message>
    <message>
        <source>a page</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>an SVG drawing</source>
        <translation>SVG 図面</translation>
    </message>
    <message>
        <source>Cannot create a preview folder in %1: %2</source>
        <translation>%1 にプレビュー用のフォルダーを作成できません: %2</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2: %3</source>
        <translation>%1 を %2 にコピーできません: %3</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>ファイル %1 を作成できません</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>書き込みエラー</translation>
    </message>
    <message>
        <source>AVIF error: %1</source>
        <translation>AVIF エラー: %1</translation>
    </message>
    <message>
        <source>it is made of %1 AV1 tiles, more than the %2 that a picture of %3 x %4 pixels may have, one for each %5 pixels</source>
        <translation>%1 個の AV1 タイルで構成されており、%3 × %4 ピクセルの画像に許される %2 個 (%5 ピクセルごとに 1 個) を超えています</translation>
    </message>
    <message>
        <source>AVIF error: %1; the frame is damaged or larger than the %2 x %3 pixels its header declares</source>
        <translation>AVIF エラー: %1。フレームが破損しているか、ヘッダーで宣言された %2 × %3 ピクセルより大きくなっています</translation>
    </message>
    <message>
        <source>its frame is %1 x %2 pixels where its header declares %3 x %4</source>
        <translation>フレームは %1 × %2 ピクセルですが、ヘッダーでは %3 × %4 と宣言されています</translation>
    </message>
    <message>
        <source>GIF error %1</source>
        <translation>GIF エラー %1</translation>
    </message>
    <message>
        <source>Not enough memory for a picture of %1 x %2 pixels</source>
        <translation>%1 × %2 ピクセルの画像に必要なメモリが足りません</translation>
    </message>
    <message>
        <source>The picture was not read to its end</source>
        <translation>画像は最後まで読み込まれませんでした</translation>
    </message>
    <message>
        <source>JPEG error: the picture has more than %1 scans</source>
        <translation>JPEG エラー: 画像のスキャン数が %1 を超えています</translation>
    </message>
    <message>
        <source>JPEG error #%1: %2</source>
        <translation>JPEG エラー #%1: %2</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>JPEG エラー #%1</translation>
    </message>
    <message>
        <source>its EXIF directories nest more than %1 deep</source>
        <translation>EXIF ディレクトリの入れ子が %1 階層を超えています</translation>
    </message>
    <message>
        <source>its EXIF data points to one directory twice</source>
        <translation>EXIF データが同じディレクトリを 2 回参照しています</translation>
    </message>
    <message>
        <source>its EXIF data has more than %1 entries</source>
        <translation>EXIF データのエントリが %1 個を超えています</translation>
    </message>
    <message>
        <source>%1 cannot be read as a %2 picture (%3)</source>
        <translation>%1 を %2 画像として読み込めません (%3)</translation>
    </message>
    <message>
        <source>%1 is no picture of a kind this editor reads (GIF, JPEG, PNG, WebP, AVIF or SVG)</source>
        <translation>%1 は、このエディターで読み込める形式 (GIF、JPEG、PNG、WebP、AVIF、SVG) の画像ではありません</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>メモリ不足</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>ファイルの終端を越えて読み込もうとしました</translation>
    </message>
    <message>
        <source>a picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>%1 declares a picture of %2 x %3 pixels, larger than the 100 megapixels and 32,767 pixels a side this editor opens</source>
        <translation>%1 は %2 × %3 ピクセルの画像を宣言していますが、このエディターで開ける 100 メガピクセル、1 辺 32,767 ピクセルを超えています</translation>
    </message>
    <message>
        <source>not an SVG drawing</source>
        <translation>SVG ドローイングではありません</translation>
    </message>
    <message>
        <source>%1 cannot be read as an SVG picture (%2)</source>
        <translation>%1 を SVG 画像として読み込めません (%2)</translation>
    </message>
    <message>
        <source>%1 is an SVG picture of no size</source>
        <translation>%1 はサイズのない SVG 画像です</translation>
    </message>
    <message>
        <source>no region with clear edges here; lower or raise the tolerance</source>
        <translation>ここには輪郭のはっきりした領域がありません。許容値を下げるか上げてください</translation>
    </message>
    <message>
        <source>WebP error: %1</source>
        <translation>WebP エラー: %1</translation>
    </message>
    <message>
        <source>display.%1 is not true or false</source>
        <translation>display.%1 が true でも false でもありません</translation>
    </message>
    <message>
        <source>display.colour is not a colour such as &quot;#1a73e8&quot;</source>
        <translation>display.colour が &quot;#1a73e8&quot; のような色ではありません</translation>
    </message>
    <message>
        <source>display.opacity is not a whole number from 0 to 100</source>
        <translation>display.opacity が 0 から 100 までの整数ではありません</translation>
    </message>
    <message>
        <source>display is not a JSON object</source>
        <translation>display が JSON オブジェクトではありません</translation>
    </message>
    <message>
        <source>it has %1 other attributes, more than the %2 an element keeps</source>
        <translation>その他の属性が %1 個あり、要素が保持できる %2 個を超えています</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no attribute name</source>
        <translation>「%1」は属性名ではありません</translation>
    </message>
    <message>
        <source>it has the attribute &quot;%1&quot; twice</source>
        <translation>属性「%1」が 2 回あります</translation>
    </message>
    <message>
        <source>its attribute &quot;%1&quot; is longer than the %2 bytes an attribute keeps</source>
        <translation>属性「%1」が、属性に保持できる %2 バイトを超えています</translation>
    </message>
    <message>
        <source>%1 is not a text</source>
        <translation>%1 がテキストではありません</translation>
    </message>
    <message>
        <source>noLink is not a list of regions</source>
        <translation>noLink が領域のリストではありません</translation>
    </message>
    <message>
        <source>noLink holds %1, which is no region after the one before</source>
        <translation>noLink に %1 が含まれていますが、これは前の領域より後の領域ではありません</translation>
    </message>
    <message>
        <source>an attribute list is no list</source>
        <translation>属性リストがリストではありません</translation>
    </message>
    <message>
        <source>an attribute is not [name, value]</source>
        <translation>属性が [name, value] の形ではありません</translation>
    </message>
    <message>
        <source>attributes is not an object</source>
        <translation>attributes がオブジェクトではありません</translation>
    </message>
    <message>
        <source>attributes names &quot;%1&quot;, which is no region</source>
        <translation>attributes が「%1」を指定していますが、これは領域ではありません</translation>
    </message>
    <message>
        <source>its extension block is damaged (%1) and was ignored</source>
        <translation>拡張ブロックが破損しているため (%1)、無視しました</translation>
    </message>
    <message>
        <source>its extension block is cut short and was ignored</source>
        <translation>拡張ブロックが途中で切れているため、無視しました</translation>
    </message>
    <message>
        <source>its extension block is of version %1, which this Linkweave does not know, and was ignored</source>
        <translation>拡張ブロックのバージョン %1 はこの Linkweave では扱えないため、無視しました</translation>
    </message>
    <message>
        <source>it holds no JSON object</source>
        <translation>JSON オブジェクトが含まれていません</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>element %1</source>
        <translation>マップ要素 %1</translation>
    </message>
    <message>
        <source>element %1, point %2</source>
        <translation>マップ要素 %1、点 %2</translation>
    </message>
    <message>
        <source>shape must be &quot;rect&quot;, &quot;circle&quot;, &quot;poly&quot; or a whole number from 0 to 255</source>
        <translation>shape は &quot;rect&quot;、&quot;circle&quot;、&quot;poly&quot;、または 0 から 255 までの整数でなければなりません</translation>
    </message>
    <message>
        <source>%1 must be a text</source>
        <translation>%1 はテキストでなければなりません</translation>
    </message>
    <message>
        <source>%1 holds the control character %2, which no page may hold</source>
        <translation>%1 に制御文字 %2 が含まれています。ページには含められない文字です</translation>
    </message>
    <message>
        <source>%1 must be a whole number from -2147483648 to 2147483647</source>
        <translation>%1 は -2147483648 から 2147483647 までの整数でなければなりません</translation>
    </message>
    <message>
        <source>points must be a list of 1 to %1 points</source>
        <translation>points は 1 個から %1 個までの点のリストでなければなりません</translation>
    </message>
    <message>
        <source>a point must be [x, y]</source>
        <translation>点は [x, y] の形でなければなりません</translation>
    </message>
    <message>
        <source>noLink must be true or false</source>
        <translation>noLink は true か false でなければなりません</translation>
    </message>
    <message>
        <source>%1 must be a list of [name, value]</source>
        <translation>%1 は [name, value] のリストでなければなりません</translation>
    </message>
    <message>
        <source>the document must be a JSON object</source>
        <translation>ドキュメントは JSON オブジェクトでなければなりません</translation>
    </message>
    <message>
        <source>an element must be an object</source>
        <translation>要素はオブジェクトでなければなりません</translation>
    </message>
    <message>
        <source>a region with noLink has no url</source>
        <translation>noLink を指定した領域には url を指定できません</translation>
    </message>
    <message>
        <source>elements must be a list of at most %1 elements</source>
        <translation>elements は最大 %1 個の要素のリストでなければなりません</translation>
    </message>
    <message>
        <source>the polygons hold more than %1 corners in all</source>
        <translation>多角形の頂点が合計で %1 個を超えています</translation>
    </message>
    <message>
        <source>lang must be a language tag of letters, digits and hyphens, at most %1 of them</source>
        <translation>lang は英字、数字、ハイフンからなる %1 文字以内の言語タグでなければなりません</translation>
    </message>
    <message>
        <source>%1 nests its arrays and objects more than %2 deep, more than a document has.</source>
        <translation>%1 の配列とオブジェクトの入れ子が %2 階層を超えています。ドキュメントにはない深さです。</translation>
    </message>
    <message>
        <source>%1 holds more than %2 objects, more than a document of %3 regions has.</source>
        <translation>%1 に %2 個を超えるオブジェクトが含まれています。%3 個の領域からなるドキュメントより多い数です。</translation>
    </message>
    <message>
        <source>%1 holds more than %2 lists, more than a document within the map&apos;s capacity has.</source>
        <translation>%1 に %2 個を超えるリストが含まれています。マップに収まるドキュメントより多い数です。</translation>
    </message>
    <message>
        <source>%1 is not valid JSON: %2</source>
        <translation>%1 は有効な JSON ではありません: %2</translation>
    </message>
    <message>
        <source>%1 is %2 characters long, more than its %3</source>
        <translation>%1 の長さが %2 文字あり、上限の %3 文字を超えています</translation>
    </message>
    <message>
        <source>its last point is %1, outside 0 to %2</source>
        <translation>最後の点が %1 で、0 から %2 の範囲外です</translation>
    </message>
    <message>
        <source>its URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>its target frame</source>
        <translation>ターゲットフレーム</translation>
    </message>
    <message>
        <source>its ALT text</source>
        <translation>ALT テキスト</translation>
    </message>
    <message>
        <source>its mouse-over text</source>
        <translation>マウスオーバーテキスト</translation>
    </message>
    <message>
        <source>it counts %1 elements, outside 0 to %2</source>
        <translation>マップ要素が %1 個あり、0 から %2 の範囲外です</translation>
    </message>
    <message>
        <source>the picture path</source>
        <translation>画像のパス</translation>
    </message>
    <message>
        <source>the map name</source>
        <translation>マップ名</translation>
    </message>
    <message>
        <source>the default URL</source>
        <translation>既定の URL</translation>
    </message>
    <message>
        <source>its regions end too soon</source>
        <translation>領域のデータが途中で終わっています</translation>
    </message>
    <message>
        <source>a number in its regions is too long</source>
        <translation>領域のデータ内の数値が長すぎます</translation>
    </message>
    <message>
        <source>%1 of %2 bytes is longer than %3</source>
        <translation>%2 バイトの %1 が %3 バイトを超えています</translation>
    </message>
    <message>
        <source>a coordinate is outside 32 bits</source>
        <translation>座標が 32 ビットの範囲外です</translation>
    </message>
    <message>
        <source>it counts %1 regions after the record, more than %2</source>
        <translation>レコードの後の領域が %1 個あり、%2 個を超えています</translation>
    </message>
    <message>
        <source>a URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>a target frame</source>
        <translation>ターゲットフレーム</translation>
    </message>
    <message>
        <source>an ALT text</source>
        <translation>ALT テキスト</translation>
    </message>
    <message>
        <source>a mouse-over text</source>
        <translation>マウスオーバーテキスト</translation>
    </message>
    <message>
        <source>a region has %1 points, outside 1 to %2</source>
        <translation>領域の点が %1 個あり、1 から %2 の範囲外です</translation>
    </message>
    <message>
        <source>it counts %1 outlines, more than its regions or bytes hold</source>
        <translation>輪郭が %1 個あり、領域の数やバイト数に収まる数を超えています</translation>
    </message>
    <message>
        <source>an outline names region %1, which is no region after the one before</source>
        <translation>輪郭が領域 %1 を指定していますが、これは前の領域より後の領域ではありません</translation>
    </message>
    <message>
        <source>an outline has %1 points, outside %2 to %3</source>
        <translation>輪郭の点が %1 個あり、%2 から %3 の範囲外です</translation>
    </message>
    <message>
        <source>its outlines hold more than %1 corners</source>
        <translation>輪郭の頂点が %1 個を超えています</translation>
    </message>
    <message>
        <source>default: %1</source>
        <translation>既定の URL: %1</translation>
    </message>
    <message>
        <source>region %1: %2</source>
        <translation>領域 %1: %2</translation>
    </message>
    <message>
        <source>%1 is longer than the %2 bytes a map holds; it was cut to %3.</source>
        <translation>%1が、マップに保存できる %2 バイトを超えています。%3 バイトに切り詰めました。</translation>
    </message>
    <message>
        <source>the map has more than %1 regions, the most a map holds.</source>
        <translation>マップの領域が、マップに保存できる上限の %1 個を超えています。</translation>
    </message>
    <message>
        <source>its circle has a radius of 0, which a browser follows nowhere.</source>
        <translation>円の半径が 0 です。ブラウザーはこのリンクをどこでもたどりません。</translation>
    </message>
    <message>
        <source>the polygon has %1 corners, more than the %2 a polygon holds.</source>
        <translation>多角形の頂点が %1 個あり、多角形に保存できる %2 個を超えています。</translation>
    </message>
    <message>
        <source>its polygon has fewer than 3 corners, which a browser follows nowhere.</source>
        <translation>多角形の頂点が 3 つ未満です。ブラウザーはこのリンクをどこでもたどりません。</translation>
    </message>
    <message>
        <source>%1: its polygons have more than the %2 corners a map holds.</source>
        <translation>%1: 多角形の頂点の合計が、マップに保存できる %2 個を超えています。</translation>
    </message>
    <message>
        <source>comment: %1</source>
        <translation>コメント: %1</translation>
    </message>
    <message>
        <source>its coordinates hold fractions, rounded to whole pixels as the wiki rounds them.</source>
        <translation>座標に小数が含まれています。Wiki と同じように整数のピクセルに丸めました。</translation>
    </message>
    <message>
        <source>its rect has more than 4 numbers; browsers read the first 4.</source>
        <translation>矩形の数値が 4 つを超えています。ブラウザーは最初の 4 つを読み取ります。</translation>
    </message>
    <message>
        <source>its circle has more than 3 numbers; browsers read the first 3.</source>
        <translation>円の数値が 3 つを超えています。ブラウザーは最初の 3 つを読み取ります。</translation>
    </message>
    <message>
        <source>its link</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>its title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>the map has several default lines; the wiki takes the last.</source>
        <translation>マップに default 行が複数あります。Wiki は最後の行を使います。</translation>
    </message>
    <message>
        <source>a point, which the server follows only where no other area holds the click, the nearest first; it was read as a circle of radius %1 after the other regions.</source>
        <translation>point です。サーバーは、ほかのどの領域にも含まれないクリックに限り、最も近い point からたどります。ほかの領域の後に置く半径 %1 の円として読み込みました。</translation>
    </message>
    <message>
        <source>its polygon has no corner the server reads; it was left out.</source>
        <translation>多角形にサーバーが読み取れる頂点がありません。この領域は除外しました。</translation>
    </message>
    <message>
        <source>its link &quot;%1&quot; is the server&apos;s own answer, not a page; it was kept as written.</source>
        <translation>リンク「%1」はページではなく、サーバー自身の応答です。書かれたとおりに残しました。</translation>
    </message>
    <message>
        <source>its menu text</source>
        <translation>メニューテキスト</translation>
    </message>
    <message>
        <source>the map has points, so the server never takes its default; the default was kept.</source>
        <translation>マップに point があるため、サーバーは既定の URL を使いません。既定の URL はそのまま残しました。</translation>
    </message>
    <message>
        <source>a map file names no picture, and none of its name lies beside it; choose one in Map Properties.</source>
        <translation>マップファイルには画像が指定されておらず、同じ名前の画像も隣にありません。マップのプロパティで画像を選択してください。</translation>
    </message>
    <message>
        <source>The pasted text</source>
        <translation>貼り付けたテキスト</translation>
    </message>
    <message>
        <source>%1 is %2 bytes, more than the %3 a map text may have.</source>
        <translation>%1 は %2 バイトあり、マップのテキストに許される %3 バイトを超えています。</translation>
    </message>
    <message>
        <source>%1 holds no map: it is empty, or only comments.</source>
        <translation>%1 にはマップがありません: 空か、コメントしかありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; starts no map Linkweave knows: a wiki image map starts with File: or Image:, a map file&apos;s lines with rect, circle, poly, point or default.</source>
        <translation>「%1」は Linkweave が認識できるマップの始まりではありません。Wiki イメージマップは File: または Image: で、マップファイルの行は rect、circle、poly、point、default のいずれかで始まります。</translation>
    </message>
    <message>
        <source>a coordinate lies beyond 1,000,000,000 pixels, or is not a number.</source>
        <translation>座標が 1,000,000,000 ピクセルを超えているか、数値ではありません。</translation>
    </message>
    <message>
        <source>the line needs a keyword and a URL (such as &quot;rect URL x1,y1 x2,y2&quot;); the server refuses the whole map for it.</source>
        <translation>行にはキーワードと URL が必要です (例: 「rect URL x1,y1 x2,y2」)。このためサーバーはマップ全体を拒否します。</translation>
    </message>
    <message>
        <source>a base other than an absolute URL; the links are read relative to the map.</source>
        <translation>base が絶対 URL ではありません。リンクはマップからの相対パスとして読み込みます。</translation>
    </message>
    <message>
        <source>a second default line; the server takes the last.</source>
        <translation>2 つ目の default 行です。サーバーは最後の行を使います。</translation>
    </message>
    <message>
        <source>it holds no coordinates the server reads; the server skips it.</source>
        <translation>サーバーが読み取れる座標がありません。サーバーはこの行を読み飛ばします。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no keyword the server knows; it skips the line.</source>
        <translation>「%1」はサーバーが認識するキーワードではありません。この行は読み飛ばされます。</translation>
    </message>
    <message>
        <source>a %1 needs two points; the server cannot follow it, and it was left out.</source>
        <translation>%1 には 2 つの点が必要です。サーバーはたどれないため、除外しました。</translation>
    </message>
    <message>
        <source>the line should end in one URL after its coordinates.</source>
        <translation>行は座標の後に URL を 1 つだけ置いて終わる必要があります。</translation>
    </message>
    <message>
        <source>a second default line; the last is taken.</source>
        <translation>2 つ目の default 行です。最後の行を使います。</translation>
    </message>
    <message>
        <source>a rectangle is two corners, as in &quot;rect (10,10) (90,60) URL&quot;.</source>
        <translation>矩形は 2 つの角で指定します (例: 「rect (10,10) (90,60) URL」)。</translation>
    </message>
    <message>
        <source>a polygon is its corners, as in &quot;poly (10,10) (90,10) (50,60) URL&quot;.</source>
        <translation>多角形は頂点で指定します (例: 「poly (10,10) (90,10) (50,60) URL」)。</translation>
    </message>
    <message>
        <source>a circle is its centre and radius, as in &quot;circle (50,50) 20 URL&quot;.</source>
        <translation>円は中心と半径で指定します (例: 「circle (50,50) 20 URL」)。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no keyword of a CERN map file; a line starts with rect, circle, poly or default.</source>
        <translation>「%1」は CERN マップファイルのキーワードではありません。行は rect、circle、poly、default のいずれかで始まります。</translation>
    </message>
    <message>
        <source>the line is longer than the %1 bytes the server reads; it stops reading the map there.</source>
        <translation>行がサーバーの読み取れる %1 バイトを超えています。サーバーはそこでマップの読み込みをやめます。</translation>
    </message>
    <message>
        <source>it has no link, which a CERN map file cannot hold; it was left out.</source>
        <translation>リンクがありませんが、CERN マップファイルではリンクなしを表せません。この領域は除外しました。</translation>
    </message>
    <message>
        <source>its link is empty (the page itself), which a CERN map file cannot name; it was left out.</source>
        <translation>リンクが空 (ページ自身) ですが、CERN マップファイルでは指定できません。この領域は除外しました。</translation>
    </message>
    <message>
        <source>its polygon of %1 corners was simplified to %2, the most the server reads; no point of its outline moved more than %3 pixels.</source>
        <translation>%1 個の頂点を持つ多角形を、サーバーが読み取れる上限の %2 個に簡略化しました。輪郭のどの点も %3 ピクセルを超えては移動していません。</translation>
    </message>
    <message>
        <source>its corners left of or above the picture were moved onto its edge, as the server reads no coordinates below 0.</source>
        <translation>画像の左または上にある頂点を画像の端に移動しました。サーバーは 0 未満の座標を読み取らないためです。</translation>
    </message>
    <message>
        <source>its circle has no radius: a browser follows none of it, a server its centre; it was left out.</source>
        <translation>円に半径がありません。ブラウザーはどこもたどらず、サーバーは中心をたどります。この領域は除外しました。</translation>
    </message>
    <message>
        <source>its circle&apos;s centre lies left of or above the picture, where the server reads no coordinates; it was left out.</source>
        <translation>円の中心が画像の左または上にあり、サーバーはそこの座標を読み取りません。この領域は除外しました。</translation>
    </message>
    <message>
        <source>its polygon has fewer than 3 corners: a browser follows none of it, a server its outline; it was left out.</source>
        <translation>多角形の頂点が 3 つ未満です。ブラウザーはどこもたどらず、サーバーは輪郭をたどります。この領域は除外しました。</translation>
    </message>
    <message>
        <source>its shape is none a map file can hold; it was left out.</source>
        <translation>この形状はマップファイルで表せません。この領域は除外しました。</translation>
    </message>
    <message>
        <source>%1 is not a text file: it holds NUL bytes.</source>
        <translation>%1 はテキストファイルではありません: NUL バイトが含まれています。</translation>
    </message>
    <message>
        <source>%1 has more than %2 lines, more than a map holds.</source>
        <translation>%1 は %2 行を超えており、マップに収まりません。</translation>
    </message>
    <message>
        <source>the line is %1 bytes long, more than the %2 a map line may have.</source>
        <translation>行の長さが %1 バイトあり、マップの 1 行に許される %2 バイトを超えています。</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1、%2 行目: %3</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <source>the first line should name the picture, as in &quot;File:Plan.png|400px&quot;, but it reads &quot;%1&quot;.</source>
        <translation>1 行目には「File:Plan.png|400px」のように画像を指定する必要がありますが、「%1」となっています。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no place for the description link; the wiki takes top-right, bottom-right, bottom-left, top-left or none.</source>
        <translation>「%1」は説明リンクの位置として使えません。Wiki が受け付けるのは top-right、bottom-right、bottom-left、top-left、none です。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; links to nothing the wiki can name.</source>
        <translation>「%1」は Wiki で指定できるものにリンクしていません。</translation>
    </message>
    <message>
        <source>the line has no link the wiki reads; a shape is followed by [[Page]], [[Page|title]], [url] or [url title].</source>
        <translation>行に Wiki が読み取れるリンクがありません。形状の後には [[ページ]]、[[ページ|タイトル]]、[URL]、[URL タイトル] のいずれかを置きます。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a coordinate the wiki takes: a number from -1,000,000,000 to 1,000,000,000.</source>
        <translation>「%1」は Wiki が受け付ける座標ではありません: -1,000,000,000 から 1,000,000,000 までの数値を指定してください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a coordinate the wiki takes: a number from 0 to 1,000,000,000.</source>
        <translation>「%1」は Wiki が受け付ける座標ではありません: 0 から 1,000,000,000 までの数値を指定してください。</translation>
    </message>
    <message numerus="yes">
        <source>the shape needs %n numbers; the line has %1.</source>
        <translation>
            <numerusform>この形状には %n 個の数値が必要ですが、行には %1 個しかありません。</numerusform>
        </translation>
    </message>
    <message>
        <source>the line has no link; a shape is followed by [[Page]], [[Page|title]], [url] or [url title].</source>
        <translation>行にリンクがありません。形状の後には [[ページ]]、[[ページ|タイトル]]、[URL]、[URL タイトル] のいずれかを置きます。</translation>
    </message>
    <message>
        <source>a polygon&apos;s numbers come in pairs; the line has %1.</source>
        <translation>多角形の数値は 2 つ 1 組で指定しますが、行には %1 個あります。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no shape the wiki knows; a line starts with rect, circle, poly, default or desc.</source>
        <translation>「%1」は Wiki が認識する形状ではありません。行は rect、circle、poly、default、desc のいずれかで始まります。</translation>
    </message>
    <message>
        <source>%1 holds no image map: its first line should name the picture, as in &quot;File:Plan.png&quot;.</source>
        <translation>%1 にはイメージマップがありません: 1 行目で「File:Plan.png」のように画像を指定してください。</translation>
    </message>
    <message>
        <source>its title&apos;s &quot;]&quot; would end the wiki link; it was left out.</source>
        <translation>タイトルの「]」は Wiki リンクを終わらせてしまうため、省きました。</translation>
    </message>
    <message>
        <source>its link is empty (the page itself), which a wiki link cannot name; it was left out.</source>
        <translation>リンクが空 (ページ自身) ですが、Wiki リンクでは指定できません。この領域は除外しました。</translation>
    </message>
    <message>
        <source>its link &quot;%1&quot; is neither a page of the wiki nor a URL the wiki links to; it was left out.</source>
        <translation>リンク「%1」は Wiki のページでも、Wiki がリンクできる URL でもないため、除外しました。</translation>
    </message>
    <message>
        <source>its circle&apos;s centre lies left of or above the picture, where the wiki takes no circle; it was left out.</source>
        <translation>円の中心が画像の左または上にあり、Wiki ではその位置の円を使えません。この領域は除外しました。</translation>
    </message>
    <message>
        <source>its shape is none the wiki can write; it was left out.</source>
        <translation>この形状は Wiki で書き表せません。この領域は除外しました。</translation>
    </message>
    <message>
        <source>picture: %1</source>
        <translation>画像: %1</translation>
    </message>
    <message>
        <source>the map names none; the block names Picture.png, to be replaced by the wiki&apos;s file.</source>
        <translation>マップに画像が指定されていません。ブロックには Picture.png と書いたので、Wiki のファイル名に置き換えてください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a wiki file&apos;s name (it holds # &lt; &gt; [ ] { } | or an escape); the wiki refuses the block until the line names the file as uploaded.</source>
        <translation>「%1」は Wiki のファイル名として使えません (# &lt; &gt; [ ] { } | またはエスケープが含まれています)。アップロードしたとおりのファイル名を行に書くまで、Wiki はこのブロックを受け付けません。</translation>
    </message>
    <message>
        <source>it has no link, which a wiki image map cannot hold; it was left out.</source>
        <translation>リンクがありませんが、Wiki イメージマップではリンクなしを表せません。この領域は除外しました。</translation>
    </message>
    <message>
        <source>%1 holds bytes that %2 has no character for; they show as �.</source>
        <translation>%1に、%2 では対応する文字がないバイトが含まれています。� として表示されます。</translation>
    </message>
    <message>
        <source>map: %1</source>
        <translation>マップ: %1</translation>
    </message>
    <message>
        <source>area %1: %2</source>
        <translation>エリア %1: %2</translation>
    </message>
    <message>
        <source>%1 holds control characters, which no file&apos;s name holds; they were left out.</source>
        <translation>%1に、ファイル名には含められない制御文字が含まれています。これらは省きました。</translation>
    </message>
    <message>
        <source>its polygon of %1 corners was simplified to %2; no point of its outline moved more than %3 pixels.</source>
        <translation>頂点が %1 個の多角形を %2 個に簡略化しました。輪郭上のどの点も %3 ピクセルを超えて移動していません。</translation>
    </message>
    <message numerus="yes">
        <source>its coords hold %n numbers, fewer than the %1 its shape needs, so a browser finds no shape in it; it was left out.</source>
        <translation>
            <numerusform>coords 属性の数値が %n 個で、その形状に必要な %1 個に足りないため、ブラウザーは形状を見いだせません。このエリアは省きました。</numerusform>
        </translation>
    </message>
    <message>
        <source>its coords hold fractions, rounded to whole pixels.</source>
        <translation>coords 属性に小数が含まれています。整数のピクセルに丸めました。</translation>
    </message>
    <message>
        <source>its circle has a radius of 0 or less, which a browser ignores.</source>
        <translation>円の半径が 0 以下です。ブラウザーはこの円を無視します。</translation>
    </message>
    <message>
        <source>its attribute &quot;%1&quot; cannot be kept (it is longer than %2 bytes, or no name a map keeps); it was left out.</source>
        <translation>属性「%1」は保持できません (%2 バイトを超えているか、マップが保持できる名前ではありません)。この属性は省きました。</translation>
    </message>
    <message>
        <source>a second default area, which a browser never reaches; it was left out.</source>
        <translation>2 つ目の既定のエリアです。ブラウザーがここに到達することはないため、省きました。</translation>
    </message>
    <message>
        <source>the default area&apos;s link is empty; the map has no default URL.</source>
        <translation>既定のエリアのリンクが空です。マップには既定の URL がありません。</translation>
    </message>
    <message>
        <source>the default area has no link (href); the map has no default URL.</source>
        <translation>既定のエリアにリンク (href) がありません。マップには既定の URL がありません。</translation>
    </message>
    <message>
        <source>the default area comes before other areas, so in the page it wins over them; the map writes it last, where they win over it.</source>
        <translation>既定のエリアが他のエリアより前にあるため、ページではそれらより優先されます。マップでは最後に書き出されるため、他のエリアが優先されます。</translation>
    </message>
    <message>
        <source>%1 has no image map named &quot;%2&quot;.</source>
        <translation>%1 に「%2」という名前のイメージマップはありません。</translation>
    </message>
    <message>
        <source>no picture names an image map; the page&apos;s first, &quot;%1&quot;, was taken.</source>
        <translation>イメージマップを指定している画像がありません。ページ内の最初のマップ「%1」を使用しました。</translation>
    </message>
    <message>
        <source>%1 has no image map with areas.</source>
        <translation>%1 にはエリアを持つイメージマップがありません。</translation>
    </message>
    <message>
        <source>its name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>the picture&apos;s path</source>
        <translation>画像のパス</translation>
    </message>
    <message>
        <source>its picture is the web address &quot;%1&quot;, which this editor cannot open; locate a copy of the picture.</source>
        <translation>画像が Web アドレス「%1」で指定されており、このエディターでは開けません。画像のコピーの場所を指定してください。</translation>
    </message>
    <message>
        <source>its picture is a path from the web site&apos;s root &quot;%1&quot;, which this editor cannot open; locate a copy of the picture.</source>
        <translation>画像が Web サイトのルートからのパス「%1」で指定されており、このエディターでは開けません。画像のコピーの場所を指定してください。</translation>
    </message>
    <message>
        <source>its picture is a path on a Windows drive &quot;%1&quot;, which this editor cannot open; locate a copy of the picture.</source>
        <translation>画像が Windows ドライブ上のパス「%1」で指定されており、このエディターでは開けません。画像のコピーの場所を指定してください。</translation>
    </message>
    <message>
        <source>the picture&apos;s path is longer than the %1 bytes a map holds; the map names no picture.</source>
        <translation>画像のパスが、マップに保存できる %1 バイトを超えています。マップには画像が指定されていません。</translation>
    </message>
    <message>
        <source>no picture names this map; it was imported without one.</source>
        <translation>このマップを指定している画像がありません。画像なしでインポートしました。</translation>
    </message>
    <message>
        <source>%1: the map &quot;%2&quot; has %3 areas, more than the %4 a map holds.</source>
        <translation>%1: マップ「%2」にはエリアが %3 個あり、マップに保持できる %4 個を超えています。</translation>
    </message>
    <message>
        <source>%1: the map &quot;%2&quot; has no area a browser finds a shape in, so it would make an empty map.</source>
        <translation>%1: マップ「%2」には、ブラウザーが形状を見いだせるエリアがないため、空のマップになってしまいます。</translation>
    </message>
    <message>
        <source>%1: the map &quot;%2&quot;&apos;s polygons have %3 corners, more than the %4 a map holds.</source>
        <translation>%1: マップ「%2」の多角形の頂点は %3 個で、マップに保持できる %4 個を超えています。</translation>
    </message>
    <message>
        <source>a page to import</source>
        <translation>インポートするページ</translation>
    </message>
    <message>
        <source>%1 holds %2 areas, more than the %3 a map holds.</source>
        <translation>%1 にはエリアが %2 個あり、マップに保持できる %3 個を超えています。</translation>
    </message>
    <message>
        <source>%1 holds no image map areas.</source>
        <translation>%1 にイメージマップのエリアがありません。</translation>
    </message>
    <message>
        <source>%1&apos;s polygons have %2 corners, more than the %3 a map holds.</source>
        <translation>%1 の多角形の頂点は %2 個で、マップに保持できる %3 個を超えています。</translation>
    </message>
    <message>
        <source>%1, more than this editor reads (a bound that keeps reading a page quick; no real page comes near it).</source>
        <translation>%1。これはこのエディターが読み込める上限を超えています (ページを速く読み込むための上限で、実際のページがこれに近づくことはありません)。</translation>
    </message>
    <message>
        <source>%1 has a tag with more than %2 attributes</source>
        <translation>%1 に属性が %2 個を超えるタグがあります</translation>
    </message>
    <message>
        <source>%1 has more than %2 attributes</source>
        <translation>%1 の属性が %2 個を超えています</translation>
    </message>
    <message>
        <source>%1 nests its elements more than %2 deep</source>
        <translation>%1 の要素の入れ子が %2 段階を超えています</translation>
    </message>
    <message>
        <source>%1 has an area of more than %2 corners</source>
        <translation>%1 に頂点が %2 個を超えるエリアがあります</translation>
    </message>
    <message>
        <source>%1 has more than %2 tags</source>
        <translation>%1 のタグが %2 個を超えています</translation>
    </message>
    <message>
        <source>This system cannot write the encoding %1.</source>
        <translation>このシステムではエンコーディング %1 で書き込めません。</translation>
    </message>
    <message>
        <source>%1 is in the encoding %2, which browsers read as nothing at all.</source>
        <translation>%1 のエンコーディングは %2 で、ブラウザーはこれを空の内容として読み込みます。</translation>
    </message>
    <message>
        <source>%1 cannot take the map back: %2. Save the map as a map file instead.</source>
        <translation>%1 にマップを書き戻せません: %2。代わりにマップをマップファイルとして保存してください。</translation>
    </message>
    <message>
        <source>%1 cannot take the map back: %2.</source>
        <translation>%1 にマップを書き戻せません: %2。</translation>
    </message>
    <message>
        <source>its text and its bytes do not line up</source>
        <translation>ページのテキストとバイト列が対応していません</translation>
    </message>
    <message>
        <source>a tag of its map lies where its bytes cannot be told apart</source>
        <translation>マップのタグが、ページのバイト列を区別できない位置にあります</translation>
    </message>
    <message>
        <source>its map element names it nowhere it can be changed</source>
        <translation>map 要素のどこにも、変更できる形でマップの名前が書かれていません</translation>
    </message>
    <message>
        <source>a picture names the map where it cannot be changed</source>
        <translation>画像が、変更できない形でマップを指定しています</translation>
    </message>
    <message>
        <source>its map holds template code (&quot;%1&quot;), which a server fills in</source>
        <translation>マップに、サーバーが埋め込むテンプレートコード (「%1」) が含まれています</translation>
    </message>
    <message>
        <source>two changes of it overlap</source>
        <translation>2 つの変更箇所が重なっています</translation>
    </message>
    <message>
        <source>its encoding, %1, hides where its tags lie in its bytes</source>
        <translation>ページのエンコーディング (%1) では、バイト列のどこにタグがあるかを判別できません</translation>
    </message>
    <message>
        <source>its map has no start tag of its own</source>
        <translation>マップに独自の開始タグがありません</translation>
    </message>
    <message>
        <source>%1 takes longer than 1.5 s to read, more than this editor allows for a page.</source>
        <translation>%1 の読み込みに 1.5 秒を超える時間がかかります。これはこのエディターがページに許す時間を超えています。</translation>
    </message>
    <message>
        <source>%1 needs more than %2 MB to read, more than this editor allows for a page.</source>
        <translation>%1 の読み込みに %2 MB を超えるメモリが必要です。これはこのエディターがページに許す量を超えています。</translation>
    </message>
    <message>
        <source>%1 nests its elements deeper than the %2 levels this editor reads</source>
        <translation>%1 の要素の入れ子が、このエディターが読み込める %2 段階より深くなっています</translation>
    </message>
    <message>
        <source>%1 holds more than the %2 elements this editor reads</source>
        <translation>%1 には、このエディターが読み込める %2 個を超える要素があります</translation>
    </message>
    <message>
        <source>not well-formed XML</source>
        <translation>整形式の XML ではありません</translation>
    </message>
    <message>
        <source>%1 on line %2</source>
        <translation>%2 行目: %1</translation>
    </message>
    <message>
        <source>%1 is larger than the %2 MiB of SVG this editor reads</source>
        <translation>%1 は、このエディターが読み込める SVG の上限 %2 MiB を超えています</translation>
    </message>
    <message>
        <source>%1 cannot be read as SVG (%2)</source>
        <translation>%1 を SVG として読み込めません (%2)</translation>
    </message>
    <message>
        <source>%1 declares XML entities, which this editor does not expand</source>
        <translation>%1 は XML エンティティを宣言していますが、このエディターはエンティティを展開しません</translation>
    </message>
    <message>
        <source>%1 is no SVG document (its first element is not svg)</source>
        <translation>%1 は SVG 文書ではありません (最初の要素が svg ではありません)</translation>
    </message>
    <message>
        <source>%1: its use references make more than %2 elements; the shapes past them are left out</source>
        <translation>%1: use 参照によって要素が %2 個を超えるため、それ以降の図形は省きます</translation>
    </message>
    <message>
        <source>%1: 1 shape that draws nothing (display none, hidden, no fill and no stroke, or no size) left out</source>
        <translation>%1: 何も描画しない図形 1 個 (display none、非表示、塗りも線もない、またはサイズがない) を省きました</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n shapes that draw nothing (display none, hidden, no fill and no stroke, or no size) left out</source>
        <translation>
            <numerusform>%1: 何も描画しない図形 %n 個 (display none、非表示、塗りも線もない、またはサイズがない) を省きました</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: its style sheet is not read; shapes it alone hides or shows are taken as their attributes say</source>
        <translation>%1: スタイルシートは読み込みません。スタイルシートだけで表示・非表示が決まる図形は、属性のとおりに扱います</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n shapes past the %2 regions a map holds left out</source>
        <translation>
            <numerusform>%1: マップに保持できる %2 個の領域を超える図形 %n 個を省きました</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 has %3 outlines; its largest became a region</source>
        <translation>%1: %2には輪郭が %3 個あります。最も大きい輪郭を領域にしました</translation>
    </message>
    <message>
        <source>the %1 &quot;%2&quot;</source>
        <translation>%1 要素「%2」</translation>
    </message>
    <message>
        <source>the %1 on line %2</source>
        <translation>%2 行目の %1 要素</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n shapes past the %2 corners a map holds left out</source>
        <translation>
            <numerusform>%1: マップに保持できる %2 個の頂点を超える図形 %n 個を省きました</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is a longer path than the %2 bytes a map holds: the map names no picture</source>
        <translation>%1 のパスは、マップに保存できる %2 バイトより長いため、マップには画像が指定されていません</translation>
    </message>
    <message>
        <source>%1 is a loop of symbolic links</source>
        <translation>%1 はシンボリックリンクのループです</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 は読み取り専用です</translation>
    </message>
    <message>
        <source>Cannot create %1</source>
        <translation>%1 を作成できません</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>Not enough memory for the buffers that read and write files</source>
        <translation>ファイルの読み書きに使うバッファー用のメモリが足りません</translation>
    </message>
    <message>
        <source>Cannot compress %1: it is larger than the 2,147,483,647 bytes a compressed file may hold</source>
        <translation>%1 を圧縮できません: 圧縮ファイルに格納できる 2,147,483,647 バイトを超えています</translation>
    </message>
    <message>
        <source>the input stream</source>
        <translation>入力ストリーム</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>%1 を読み込めません</translation>
    </message>
    <message>
        <source>Cannot read the input stream</source>
        <translation>入力ストリームを読み込めません</translation>
    </message>
    <message>
        <source>Cannot write to the output stream</source>
        <translation>出力ストリームに書き込めません</translation>
    </message>
    <message>
        <source>%1 ends too soon</source>
        <translation>%1 が途中で終わっています</translation>
    </message>
    <message>
        <source>The input stream ends too soon</source>
        <translation>入力ストリームが途中で終わっています</translation>
    </message>
    <message>
        <source>%1 is no compressed file: it has no valid header</source>
        <translation>%1 は圧縮ファイルではありません: 有効なヘッダーがありません</translation>
    </message>
    <message>
        <source>The input stream is no compressed file: it has no valid header</source>
        <translation>入力ストリームは圧縮ファイルではありません: 有効なヘッダーがありません</translation>
    </message>
    <message>
        <source>%1 : this container declares %2 bytes, more than the %3 bytes allowed</source>
        <translation>%1: このコンテナーは %2 バイトと宣言しており、許される %3 バイトを超えています</translation>
    </message>
    <message>
        <source>Lzrw1 (LZH decompression) : the compressed data ends before the original does !</source>
        <translation>Lzrw1 (LZH 展開): 圧縮データが元のデータより先に終わっています</translation>
    </message>
    <message>
        <source>Lzrw1 (LZH decompression) : Original and compressed sizes do not match !</source>
        <translation>Lzrw1 (LZH 展開): 元のサイズと圧縮後のサイズが一致しません</translation>
    </message>
    <message>
        <source>Lzrw1 (decompression LZRW1/KH) : Original and compressed sizes do not match !</source>
        <translation>Lzrw1 (LZRW1/KH 展開): 元のサイズと圧縮後のサイズが一致しません</translation>
    </message>
    <message>
        <source>Lzrw1 (decompression LZRW1/KH) : damaged block of %1 bytes !</source>
        <translation>Lzrw1 (LZRW1/KH 展開): %1 バイトのブロックが破損しています</translation>
    </message>
    <message>
        <source>Lzrw1 (decompression LZRW1/KH) : damaged block !</source>
        <translation>Lzrw1 (LZRW1/KH 展開): ブロックが破損しています</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>%1 を開けません</translation>
    </message>
    <message>
        <source>The input stream cannot be read from its start</source>
        <translation>入力ストリームを先頭から読み込めません</translation>
    </message>
    <message>
        <source>the input file</source>
        <translation>入力ファイル</translation>
    </message>
    <message>
        <source>The output stream cannot be written from its start</source>
        <translation>出力ストリームに先頭から書き込めません</translation>
    </message>
    <message>
        <source>the data</source>
        <translation>データ</translation>
    </message>
    <message>
        <source>a map file</source>
        <translation>イメージマップファイル</translation>
    </message>
    <message>
        <source>%1 cannot be opened</source>
        <translation>%1 を開けません</translation>
    </message>
    <message>
        <source>%1 is damaged: %2.</source>
        <translation>%1 は破損しています: %2。</translation>
    </message>
    <message>
        <source>%1 is not a map file: it has no valid header.</source>
        <translation>%1 はイメージマップファイルではありません: 有効なヘッダーがありません。</translation>
    </message>
    <message>
        <source>its compressed data ends too soon</source>
        <translation>圧縮データが途中で終わっています</translation>
    </message>
    <message>
        <source>its compressed data is broken</source>
        <translation>圧縮データが壊れています</translation>
    </message>
    <message>
        <source>its extension block holds regions after a record that is not full and was ignored</source>
        <translation>レコードが満杯でないのに拡張ブロックにその後の領域が含まれているため、拡張ブロックを無視しました</translation>
    </message>
    <message>
        <source>its extension block names a region without a link past the last and was ignored</source>
        <translation>拡張ブロックが最後の領域より後にあるリンクなしの領域を指定しているため、拡張ブロックを無視しました</translation>
    </message>
    <message>
        <source>its extension block holds attributes for a region past the last and was ignored</source>
        <translation>拡張ブロックに最後の領域より後の領域の属性が含まれているため、拡張ブロックを無視しました</translation>
    </message>
    <message>
        <source>its extension block holds an outline for a region that is no polygon and was ignored</source>
        <translation>拡張ブロックに多角形ではない領域の輪郭が含まれているため、拡張ブロックを無視しました</translation>
    </message>
    <message>
        <source>it holds less than a whole map</source>
        <translation>マップ全体に満たないデータしかありません</translation>
    </message>
    <message>
        <source>%1 is a damaged map file: %2</source>
        <translation>%1 は破損したイメージマップファイルです: %2</translation>
    </message>
    <message>
        <source>%1 is %2 bytes, more than the %3 bytes %4 may have</source>
        <translation>%1 は %2 バイトあり、%4 に許される %3 バイトを超えています</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>ファイル %1 を開けません</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 は通常のファイルではありません</translation>
    </message>
    <message>
        <source>%1 is %2; it cannot be written over while it is read</source>
        <translation>%1 は %2 です。読み込み中は上書きできません</translation>
    </message>
    <message>
        <source>%1: the disk is full</source>
        <translation>%1: ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>%1: its name is longer than the file system allows</source>
        <translation>%1: 名前がファイルシステムで許される長さを超えています</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>LZH : Cannot get memory for dictionary tables</source>
        <translation>LZH: 辞書テーブル用のメモリを確保できません</translation>
    </message>
    <message>
        <source>its target frame &quot;%1&quot; cannot be written in this format; its link opens where the picture is shown.</source>
        <translation>ターゲットフレーム「%1」はこの形式では書けません。リンクは画像が表示されている場所で開きます。</translation>
    </message>
    <message>
        <source>its ALT text&apos;s &quot; would end the server&apos;s menu text; each was written as &apos;.</source>
        <translation>ALT テキストの &quot; はサーバーのメニューテキストを終わらせてしまうため、すべて &apos; に置き換えました。</translation>
    </message>
    <message>
        <source>the picture&apos;s description</source>
        <translation>画像の説明</translation>
    </message>
    <message>
        <source>The page keeps its own script and language: the Page Language and the Modern and SVG Pages options of Map Properties are saved only in map files and new pages.</source>
        <translation>ページは独自のスクリプトと言語を保持します。マップのプロパティの「ページの言語」と「モダンおよび SVG ページ」のオプションは、マップファイルと新しいページにのみ保存されます。</translation>
    </message>
    <message>
        <source>No picture of the page names the map, so its picture description is saved only in map files and new pages.</source>
        <translation>このマップを指定しているページ内の画像がないため、画像の説明はマップファイルと新しいページにのみ保存されます。</translation>
    </message>
    <message>
        <source>%1: %2 covers the whole drawing and has no link; it was taken as the background and left out</source>
        <translation>%1: %2はドローイング全体を覆い、リンクがありません。背景とみなして除外しました</translation>
    </message>
    <message>
        <source>the page&apos;s language</source>
        <translation>ページの言語</translation>
    </message>
    <message>
        <source>its coords hold 1 number, fewer than the %1 its shape needs, so a browser finds no shape in it; it was left out.</source>
        <translation>coords 属性の数値が 1 個で、その形状に必要な %1 個に足りないため、ブラウザーは形状を見いだせません。このエリアは省きました。</translation>
    </message>
    <message>
        <source>%1: 1 shape past the %2 regions a map holds left out</source>
        <translation>%1: マップに保持できる %2 個の領域を超える図形 1 個を省きました</translation>
    </message>
    <message>
        <source>%1: 1 shape past the %2 corners a map holds left out</source>
        <translation>%1: マップに保持できる %2 個の頂点を超える図形 1 個を省きました</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; cannot be written in this format; it was left out.</source>
        <translation>%1「%2」はこの形式では書けないため、省きました。</translation>
    </message>
    <message>
        <source>the page&apos;s language &quot;%1&quot; holds more than the letters, digits and hyphens of a language tag; it was left out.</source>
        <translation>ページの言語「%1」に言語タグの英数字とハイフン以外の文字が含まれているため、省きました。</translation>
    </message>
    <message>
        <source>%1 cannot be read as an %2 picture (%3)</source>
        <translation>%1 を %2 画像として読み込めません (%3)</translation>
    </message>
</context>
<context>
    <name>TMessageBox</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>%1 - Talvex Linkweave</source>
        <translation>%1 - Talvex Linkweave</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1。</translation>
    </message>
</context>
<context>
    <name>TNewMapDialog</name>
    <message>
        <source>New Image Map</source>
        <translation>新しいイメージマップ</translation>
    </message>
    <message>
        <source>Graphic File for Image Map</source>
        <translation>イメージマップの画像ファイル</translation>
    </message>
    <message>
        <source>Image Map Name</source>
        <translation>イメージマップ名</translation>
    </message>
    <message>
        <source>Default URL for Image Map</source>
        <translation>イメージマップの既定の URL</translation>
    </message>
    <message>
        <source>The picture&apos;s path is longer than the %1 bytes a map holds; choose a picture in a folder with a shorter path</source>
        <translation>画像のパスが、マップに保存できる %1 バイトを超えています。パスの短いフォルダーにある画像を選択してください</translation>
    </message>
    <message>
        <source>You need to Select a Graphics File and a Map Name</source>
        <translation>画像ファイルとマップ名を指定してください。</translation>
    </message>
    <message>
        <source>Web Graphics Files|*.gif;*.jpg;*.jpeg;*.jfif;*.png;*.webp;*.avif;*.svg|GIF Graphics|*.gif|JPEG Graphics|*.jpg;*.jpeg;*.jfif|PNG Graphics|*.png|WebP Graphics|*.webp|AVIF Graphics|*.avif|SVG Drawings|*.svg|All Files|*.*</source>
        <translation>Web 画像ファイル|*.gif;*.jpg;*.jpeg;*.jfif;*.png;*.webp;*.avif;*.svg|GIF 画像|*.gif|JPEG 画像|*.jpg;*.jpeg;*.jfif|PNG 画像|*.png|WebP 画像|*.webp|AVIF 画像|*.avif|SVG ドローイング|*.svg|すべてのファイル|*.*</translation>
    </message>
</context>
<context>
    <name>TOpenPictureDialog</name>
    <message>
        <source>Select Web Graphics File</source>
        <translation>Web 画像ファイルを選択</translation>
    </message>
</context>
<context>
    <name>TOutputChoice</name>
    <message>
        <source>Classic</source>
        <translation>クラシック</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>モダン</translation>
    </message>
    <message>
        <source>Output style: classic HTML as earlier versions wrote it, modern HTML5 with alt texts and tooltips, or an SVG that scales with the page</source>
        <translation>出力スタイル: 以前のバージョンと同じクラシックな HTML、alt テキストとツールチップ付きのモダンな HTML5、またはページに合わせて拡大縮小する SVG</translation>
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
        <translation>画像</translation>
    </message>
    <message>
        <source>The picture with the map&apos;s regions</source>
        <translation>マップの領域を描いた画像</translation>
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
        <translation>先に画像をクリックしてください: その位置で下にある領域が選択されます。</translation>
    </message>
    <message>
        <source>No region lies at the spot last clicked.</source>
        <translation>最後にクリックした位置には領域がありません。</translation>
    </message>
    <message>
        <source>Add Corner to Region %1</source>
        <translation>領域 %1 への頂点の追加</translation>
    </message>
    <message>
        <source>Reshape Region %1</source>
        <translation>領域 %1 の変形</translation>
    </message>
    <message>
        <source>A polygon keeps at least 3 corners.</source>
        <translation>多角形には少なくとも 3 つの頂点が必要です。</translation>
    </message>
    <message>
        <source>Remove Corner of Region %1</source>
        <translation>領域 %1 の頂点の削除</translation>
    </message>
    <message>
        <source>Handle %1 of %2 of region %3: the arrow keys move it, Escape lets it go.</source>
        <translation>領域 %3 のハンドル %1/%2: 矢印キーで移動、Esc キーで解除します。</translation>
    </message>
</context>
<context>
    <name>TSplashScreen</name>
    <message>
        <source>Welcome to ...</source>
        <translation>ようこそ</translation>
    </message>
</context>
<context>
    <name>TTraceAllDialog</name>
    <message>
        <source>Trace All Regions</source>
        <translation>すべての領域をトレース</translation>
    </message>
    <message>
        <source>How far a colour may differ within one area (0 to 255)</source>
        <translation>1 つの領域の中で色がどれだけ異なってもよいか (0 ～ 255)</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> ピクセル</translation>
    </message>
    <message>
        <source>&amp;Smallest area:</source>
        <translation>最小の面積(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Most of the border</source>
        <translation>画像の端で最も多い色(&amp;M)</translation>
    </message>
    <message>
        <source>Leave out areas that touch the &amp;border</source>
        <translation>画像の端に接する領域を除外(&amp;B)</translation>
    </message>
    <message>
        <source>Only inside the selection &amp;band</source>
        <translation>選択範囲の内側のみ(&amp;O)</translation>
    </message>
    <message>
        <source>%1 too small</source>
        <translation>小さすぎるもの %1 個</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>線 1 本</translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>線 %n 本</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at the border</source>
        <translation>端に接するもの %1 個</translation>
    </message>
    <message>
        <source>%1 beyond the map&apos;s capacity</source>
        <translation>マップの上限を超えるもの %1 個</translation>
    </message>
    <message>
        <source>1 region</source>
        <translation>1 個の領域</translation>
    </message>
    <message numerus="yes">
        <source>%n regions</source>
        <translation>
            <numerusform>%n 個の領域</numerusform>
        </translation>
    </message>
    <message>
        <source> (left out: %1)</source>
        <translation> (除外: %1)</translation>
    </message>
    <message>
        <source>Click to take the colour here as the background</source>
        <translation>クリックした位置の色を背景色にします</translation>
    </message>
    <message>
        <source>&amp;Tolerance:</source>
        <translation>許容値(&amp;T):</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>背景:</translation>
    </message>
    <message>
        <source>Tracing...</source>
        <translation>トレースしています...</translation>
    </message>
</context>
<context>
    <name>TTraceTool</name>
    <message>
        <source>Tracing the region...</source>
        <translation>領域をトレースしています...</translation>
    </message>
</context>
<context>
    <name>TUrlOpener</name>
    <message>
        <source>No program on this computer could write the e-mail.</source>
        <translation>このコンピューターには電子メールを作成できるプログラムがありません。</translation>
    </message>
    <message>
        <source>No program on this computer could open the page.</source>
        <translation>このコンピューターにはページを開けるプログラムがありません。</translation>
    </message>
    <message>
        <source>
The address is:

</source>
        <translation>
アドレス:

</translation>
    </message>
    <message>
        <source>
Open it in your browser:

</source>
        <translation>
ブラウザーで次のアドレスを開いてください:

</translation>
    </message>
    <message>
        <source>%1 ended with code %2</source>
        <translation>%1 がコード %2 で終了しました</translation>
    </message>
    <message>
        <source>%1 cannot be started</source>
        <translation>%1 を起動できません</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
</context>
</TS>
