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
