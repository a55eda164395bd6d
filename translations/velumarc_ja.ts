<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Web site:</source>
        <translation>Web サイト:</translation>
    </message>
    <message>
        <source>Support:</source>
        <translation>サポート:</translation>
    </message>
    <message>
        <source>Sales:</source>
        <translation>販売窓口:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Another instance of application is already running</source>
        <translation>このアプリケーションは既に実行されています。</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>Split and merge PDF files</source>
        <translation>PDF ファイルの分割と結合</translation>
    </message>
</context>
<context>
    <name>BusyAnimation</name>
    <message>
        <source>Working</source>
        <translation>処理中</translation>
    </message>
</context>
<context>
    <name>DescriptionFields</name>
    <message>
        <source>PDF File &amp;Description</source>
        <translation>PDF ファイルの文書情報(&amp;D)</translation>
    </message>
</context>
<context>
    <name>FramelessDialog</name>
    <message>
        <source>Minimize the application</source>
        <translation>アプリケーションを最小化</translation>
    </message>
</context>
<context>
    <name>MergeListModel</name>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>ファイルサイズ</translation>
    </message>
    <message>
        <source>No. of pages</source>
        <translation>ページ数</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>PDF Page Range</source>
        <translation>ページ範囲</translation>
    </message>
</context>
<context>
    <name>MergeListPage</name>
    <message>
        <source>Help for Velumarc</source>
        <translation>Velumarc のヘルプ</translation>
    </message>
    <message>
        <source>Click Next to continue the application</source>
        <translation>続行するには「次へ」をクリックしてください</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Click Stop to stop the PDF merging process.</source>
        <translation>「中止」をクリックすると PDF の結合を中止します。</translation>
    </message>
    <message>
        <source>Select PDF file(s) to merge and click Merge Setting button to specify PDF page range.</source>
        <translation>結合する PDF ファイルを選択し、「ページ範囲の設定」ボタンをクリックしてページ範囲を指定してください。</translation>
    </message>
    <message>
        <source>Help for the software</source>
        <translation>ソフトウェアのヘルプ</translation>
    </message>
    <message>
        <source>PDF files to merge</source>
        <translation>結合する PDF ファイル</translation>
    </message>
    <message>
        <source>Number of files:</source>
        <translation>ファイル数:</translation>
    </message>
    <message>
        <source>Please wait while file is adding in the list.....</source>
        <translation>ファイルを一覧に追加しています。しばらくお待ちください…</translation>
    </message>
    <message>
        <source>Page Range Setting</source>
        <translation>ページ範囲の設定</translation>
    </message>
    <message>
        <source>Remove File</source>
        <translation>ファイルを削除</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>すべて削除</translation>
    </message>
</context>
<context>
    <name>MergeOutputPage</name>
    <message>
        <source>Merge PDF files, step 2 of 2: where the merged file goes, its description and password</source>
        <translation>PDF ファイルの結合（手順 2/2）: 結合したファイルの保存先、文書情報、パスワード</translation>
    </message>
    <message>
        <source>Help for Velumarc</source>
        <translation>Velumarc のヘルプ</translation>
    </message>
    <message>
        <source>Click Back to get on the previous page of the software</source>
        <translation>前のページに戻るには「戻る」をクリックしてください</translation>
    </message>
    <message>
        <source>Total number of PDF files to merge:</source>
        <translation>結合する PDF ファイルの総数:</translation>
    </message>
    <message>
        <source>Add a bookmark for each &amp;file</source>
        <translation>ファイルごとにしおりを追加(&amp;F)</translation>
    </message>
    <message>
        <source>Put the bookmarks of each file under one bookmark named after the file</source>
        <translation>各ファイルのしおりを、ファイル名を付けた 1 つのしおりの下にまとめます</translation>
    </message>
    <message>
        <source>Select output directory path to save the output PDF files</source>
        <translation>出力 PDF ファイルを保存するフォルダーを選択</translation>
    </message>
    <message>
        <source>Select directory path to save output PDF file</source>
        <translation>出力 PDF ファイルを保存するフォルダーを選択します</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>出力先フォルダーを参照</translation>
    </message>
    <message>
        <source>Output PDF file n&amp;ame:</source>
        <translation>出力 PDF ファイル名(&amp;A):</translation>
    </message>
    <message>
        <source>User Pass&amp;word (Require a password to open a document)</source>
        <translation>ユーザーパスワード(&amp;W)（文書を開くときにパスワードを要求）</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>結合(&amp;M)</translation>
    </message>
    <message>
        <source>Click Merge to combine PDF documents into single PDF document</source>
        <translation>「結合」をクリックすると、PDF 文書を 1 つの PDF 文書に結合します</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>中止(&amp;T)</translation>
    </message>
    <message>
        <source>Click Stop to abort the PDF merging process.</source>
        <translation>「中止」をクリックすると PDF の結合を中止します。</translation>
    </message>
    <message>
        <source>Please wait for the running process..</source>
        <translation>実行中の処理が終わるまでお待ちください…</translation>
    </message>
    <message>
        <source>file %1 of %2</source>
        <translation>ファイル %1/%2</translation>
    </message>
</context>
<context>
    <name>MergeSettingsDialog</name>
    <message>
        <source>PDF File Merge Setting</source>
        <translation>PDF ファイルの結合設定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Selected PDF file:</source>
        <translation>選択した PDF ファイル:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>すべてのページ</translation>
    </message>
    <message>
        <source>Select Even Pages</source>
        <translation>偶数ページを選択</translation>
    </message>
    <message>
        <source>Select Odd Pages</source>
        <translation>奇数ページを選択</translation>
    </message>
    <message>
        <source>Apply this setting to all PDF file(s)</source>
        <translation>この設定をすべての PDF ファイルに適用</translation>
    </message>
    <message>
        <source>Select Page Range</source>
        <translation>ページ範囲を選択</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>開始:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>終了:</translation>
    </message>
    <message>
        <source>Page ranges</source>
        <translation>ページ範囲</translation>
    </message>
    <message>
        <source>From Page</source>
        <translation>開始ページ</translation>
    </message>
    <message>
        <source>To Page</source>
        <translation>終了ページ</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Add page range in the list</source>
        <translation>ページ範囲を一覧に追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Remove page range from the list</source>
        <translation>ページ範囲を一覧から削除</translation>
    </message>
    <message>
        <source>Select PDF File Pages</source>
        <translation>PDF ファイルのページを選択</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>選択を反転</translation>
    </message>
    <message>
        <source>Invert pages selection in the list</source>
        <translation>一覧のページの選択を反転</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>すべて選択解除</translation>
    </message>
    <message>
        <source>DeSelect pages in the list</source>
        <translation>一覧のページの選択を解除</translation>
    </message>
</context>
<context>
    <name>MergeTexts</name>
    <message>
        <source>Add PDF file(s) in the list to do the %1 operation</source>
        <translation>「%1」を実行するには、一覧に PDF ファイルを追加してください。</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>Move First</source>
        <translation>先頭へ移動</translation>
    </message>
    <message>
        <source>Move Last</source>
        <translation>末尾へ移動</translation>
    </message>
    <message>
        <source>Merging process of PDF files has been completed.Output PDF file location is:&lt;br&gt;&lt;a href=&apos;%1&apos;&gt;%2&lt;/a&gt;</source>
        <translation>PDF ファイルの結合が完了しました。出力 PDF ファイルの場所:&lt;br&gt;&lt;a href=&apos;%1&apos;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The pages chosen for these PDF files take none of their pages (for example, the even pages of a one-page file). Please change their merge settings:
</source>
        <translation>これらの PDF ファイルに指定したページには、該当するページが 1 つもありません（例: 1 ページしかないファイルの偶数ページ）。結合の設定を変更してください:
</translation>
    </message>
    <message>
        <source>Adding PDF file(s) in the list process is running.</source>
        <translation>PDF ファイルを一覧に追加しています。</translation>
    </message>
    <message>
        <source>Do you want to stop the running process.</source>
        <translation>実行中の処理を中止しますか?</translation>
    </message>
    <message>
        <source>No PDF file(s) is present in the list to remove.</source>
        <translation>一覧に削除できる PDF ファイルがありません。</translation>
    </message>
    <message>
        <source>No PDF file(s) is selected to remove.</source>
        <translation>削除する PDF ファイルが選択されていません。</translation>
    </message>
    <message>
        <source>No PDF file is present in the list to remove</source>
        <translation>一覧に削除できる PDF ファイルがありません。</translation>
    </message>
    <message>
        <source>Are you sure to remove all the list items from the list?</source>
        <translation>一覧からすべての項目を削除しますか?</translation>
    </message>
    <message>
        <source>Please select list item to set PDF file merge setting.</source>
        <translation>結合の設定を行う項目を一覧から選択してください。</translation>
    </message>
    <message>
        <source>Please select valid PDF file(s) to Merge.</source>
        <translation>結合する有効な PDF ファイルを選択してください。</translation>
    </message>
    <message>
        <source>Please select atleast two valid PDF file(s) to Merge.</source>
        <translation>結合する有効な PDF ファイルを 2 つ以上選択してください。</translation>
    </message>
    <message>
        <source>Select folder to search PDF file(s)</source>
        <translation>PDF ファイルを検索するフォルダーを選択</translation>
    </message>
    <message>
        <source>Encrypted File</source>
        <translation>暗号化されたファイル</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>すべてのページ</translation>
    </message>
    <message>
        <source>All Even Pages</source>
        <translation>すべての偶数ページ</translation>
    </message>
    <message>
        <source>All Odd Pages</source>
        <translation>すべての奇数ページ</translation>
    </message>
    <message>
        <source>No item present in the list to remove</source>
        <translation>一覧に削除できる項目がありません。</translation>
    </message>
    <message>
        <source>No item(s) is selected to remove.</source>
        <translation>削除する項目が選択されていません。</translation>
    </message>
    <message>
        <source>Please add PDF file page range to continue the PDF Merge process.</source>
        <translation>PDF の結合を続行するには、PDF ファイルのページ範囲を追加してください。</translation>
    </message>
    <message>
        <source>Please select PDF file pages to continue the PDF Merge process.</source>
        <translation>PDF の結合を続行するには、PDF ファイルのページを選択してください。</translation>
    </message>
    <message>
        <source>You are applying this setting to all PDF files in the list,previously all
settings will be discarded,Do you want to continue it?</source>
        <translation>この設定を一覧のすべての PDF ファイルに適用します。
これまでの設定はすべて破棄されます。続行しますか?</translation>
    </message>
    <message>
        <source>Please wait while PDF merging process is running.</source>
        <translation>PDF を結合しています。しばらくお待ちください。</translation>
    </message>
    <message>
        <source>Please enter PDF file name.</source>
        <translation>PDF ファイル名を入力してください。</translation>
    </message>
    <message>
        <source>Please enter valid PDF file name.</source>
        <translation>有効な PDF ファイル名を入力してください。</translation>
    </message>
    <message>
        <source>The password for the output PDF file cannot contain a double quote (&quot;). Please enter another password.</source>
        <translation>出力 PDF ファイルのパスワードには二重引用符（&quot;）を使用できません。別のパスワードを入力してください。</translation>
    </message>
    <message>
        <source>The password for the output PDF file is too long: it can hold at most %1 bytes (UTF-8). Please enter a shorter password.</source>
        <translation>出力 PDF ファイルのパスワードが長すぎます。使用できるのは最大 %1 バイト（UTF-8）までです。もっと短いパスワードを入力してください。</translation>
    </message>
    <message>
        <source>File is used or open by another user.</source>
        <translation>このファイルは別のユーザーが使用しているか、開いています。</translation>
    </message>
    <message>
        <source>Merging of PDF file(s) is in process.Do you want to want to cancel the PDF merging process?</source>
        <translation>PDF ファイルを結合しています。結合を中止しますか?</translation>
    </message>
    <message>
        <source>Add a &amp;blank page after each file with an odd number of pages</source>
        <translation>ページ数が奇数のファイルの後ろに白紙ページを追加(&amp;B)</translation>
    </message>
    <message>
        <source>So that every file starts on a right-hand page when printed on both sides</source>
        <translation>両面印刷したときに、各ファイルが右側のページから始まるようにします</translation>
    </message>
    <message>
        <source>Merging of PDF files have not done successfully.</source>
        <translation>PDF ファイルを結合できませんでした。</translation>
    </message>
</context>
<context>
    <name>PagePreview</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>%1 / %2 ページ</translation>
    </message>
    <message>
        <source>Click or press Escape to close</source>
        <translation>クリックするか Esc キーを押すと閉じます</translation>
    </message>
</context>
<context>
    <name>PageThumbnailList</name>
    <message>
        <source>Pictures of the pages. A click or Ctrl+Space ticks or unticks a page; a double click or Space shows it large; Ctrl with the mouse wheel makes the pictures larger or smaller.</source>
        <translation>ページの画像です。クリックまたは Ctrl+Space でページのチェックを付け外しし、ダブルクリックまたは Space で拡大表示します。Ctrl キーを押しながらマウスホイールを回すと、画像が拡大・縮小します。</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Selected PDF file is password protected</source>
        <translation>選択した PDF ファイルはパスワードで保護されています</translation>
    </message>
    <message>
        <source>Enter &amp;Password:</source>
        <translation>パスワードを入力(&amp;P):</translation>
    </message>
    <message>
        <source>&amp;Hide Password</source>
        <translation>パスワードを隠す(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>PasswordEntry</name>
    <message>
        <source>&amp;User Password:</source>
        <translation>ユーザーパスワード(&amp;U):</translation>
    </message>
    <message>
        <source>Use &apos; * &apos; to mas&amp;k the password strings</source>
        <translation>パスワードを「*」で隠す(&amp;K)</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>RunTexts</name>
    <message>
        <source>%1 file already exist,Do you want to overwrite it?</source>
        <translation>ファイル %1 は既に存在します。上書きしますか?</translation>
    </message>
    <message>
        <source>PDF files cannot be written into the folder %1 (%2). Please choose another folder.</source>
        <translation>フォルダー %1 に PDF ファイルを書き込めません（%2）。別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>%1 is a folder; an output PDF file cannot replace it.</source>
        <translation>%1 はフォルダーです。出力 PDF ファイルで置き換えることはできません。</translation>
    </message>
    <message>
        <source>%1 belongs to another user and cannot be replaced in this folder.</source>
        <translation>%1 は別のユーザーが所有しているため、このフォルダーでは置き換えられません。</translation>
    </message>
    <message>
        <source>%1 is the PDF file being split; it cannot be replaced by an output.</source>
        <translation>%1 は分割中の PDF ファイルのため、出力ファイルで置き換えることはできません。</translation>
    </message>
    <message>
        <source>The PDF splitting process could not go on: %1</source>
        <translation>PDF の分割を続行できませんでした: %1</translation>
    </message>
    <message>
        <source>the description cannot be written into the work folder</source>
        <translation>文書情報を作業フォルダーに書き込めません</translation>
    </message>
</context>
<context>
    <name>SplitInfoPage</name>
    <message>
        <source>PDF File Name:</source>
        <translation>PDF ファイル名:</translation>
    </message>
    <message>
        <source>Split PDF file, step 2 of 4: about the file to split</source>
        <translation>PDF ファイルの分割（手順 2/4）: 分割するファイルの情報</translation>
    </message>
    <message>
        <source>Selected PDF File Information</source>
        <translation>選択した PDF ファイルの情報</translation>
    </message>
    <message>
        <source>PDF File Location:</source>
        <translation>PDF ファイルの場所:</translation>
    </message>
    <message>
        <source>PDF File Size:</source>
        <translation>PDF ファイルのサイズ:</translation>
    </message>
    <message>
        <source>No. of Pages:</source>
        <translation>ページ数:</translation>
    </message>
</context>
<context>
    <name>SplitOptionsPage</name>
    <message>
        <source>Select this option to split original PDF file into different page range where semicolon denotes separate output PDF files,comma extracts specified pages from the original PDF file,and hyphen denotes a page range.For example:
 4;8; = Create separate PDF files in which first PDF file contain only page number 4 and second PDF file contain only page number 8.
5,7; = Create a new PDF file which contains page number 5 and 7 of the original PDF file.
7; = Create PDF file which contain only page number 7 of the original PDF file.
1-9; = Create PDF file which contain 9 intial pages of the original PDF file.</source>
        <translation>元の PDF ファイルをページ範囲で分割するには、このオプションを選択します。セミコロンは出力 PDF ファイルの区切り、コンマは元の PDF ファイルから取り出すページの区切り、ハイフンはページ範囲を表します。例:
 4;8; = 別々の PDF ファイルを作成します。1 つ目の PDF ファイルには 4 ページ目だけが、2 つ目には 8 ページ目だけが含まれます。
5,7; = 元の PDF ファイルの 5 ページ目と 7 ページ目を含む新しい PDF ファイルを作成します。
7; = 元の PDF ファイルの 7 ページ目だけを含む PDF ファイルを作成します。
1-9; = 元の PDF ファイルの最初の 9 ページを含む PDF ファイルを作成します。</translation>
    </message>
    <message>
        <source>Select this option to split original PDF file into output PDF files according to given size in KB.For example if  original PDF file size is 200KB and you entered 50KB then 4 PDF files each having size 50KB will be generated as output.</source>
        <translation>指定したサイズ（KB）ごとに元の PDF ファイルを分割するには、このオプションを選択します。たとえば元の PDF ファイルのサイズが 200 KB で、50 KB と入力すると、50 KB ずつの PDF ファイルが 4 つ作成されます。</translation>
    </message>
    <message>
        <source>Select this option to split original PDF file into given number of pages.For example if number of pages entered is 4, then the original PDF file will get split into multiple PDF files in which each output PDF file contain 4 pages.</source>
        <translation>指定したページ数ごとに元の PDF ファイルを分割するには、このオプションを選択します。たとえばページ数に 4 と入力すると、元の PDF ファイルは 4 ページずつの複数の PDF ファイルに分割されます。</translation>
    </message>
    <message>
        <source>Select this option to create new PDF file which contain only even pages of the original PDF file.</source>
        <translation>元の PDF ファイルの偶数ページだけを含む新しい PDF ファイルを作成するには、このオプションを選択します。</translation>
    </message>
    <message>
        <source>Select this option to create new PDF file which contain only odd pages of the original PDF file.</source>
        <translation>元の PDF ファイルの奇数ページだけを含む新しい PDF ファイルを作成するには、このオプションを選択します。</translation>
    </message>
    <message>
        <source>Select this option to split original PDF file at its bookmarks: a new output PDF file starts at every page that a bookmark of the chosen level or above points to, and is named after that bookmark. For example, if level 1 is chosen and the bookmarks &quot;Introduction&quot; and &quot;Utilities&quot; point to pages 3 and 9 of a file of 12 pages, then 3 PDF files with pages 1-2, 3-8 and 9-12 will be generated: Split.0.pdf, Split.1 Introduction.pdf and Split.2 Utilities.pdf.</source>
        <translation>元の PDF ファイルをしおりの位置で分割するには、このオプションを選択します。選択したレベル以上のしおりが指す各ページから新しい出力 PDF ファイルが始まり、そのしおりの名前が付けられます。たとえばレベル 1 を選択し、12 ページのファイルでしおり「はじめに」と「ユーティリティ」がそれぞれ 3 ページ目と 9 ページ目を指している場合、1-2、3-8、9-12 ページからなる 3 つの PDF ファイル Split.0.pdf、Split.1 はじめに.pdf、Split.2 ユーティリティ.pdf が作成されます。</translation>
    </message>
    <message>
        <source>Split PDF file, step 3 of 4: how to split it</source>
        <translation>PDF ファイルの分割（手順 3/4）: 分割の方法</translation>
    </message>
    <message>
        <source>Select PDF Split Options</source>
        <translation>PDF の分割オプションを選択</translation>
    </message>
    <message>
        <source>Split PDF file by number of &amp;pages</source>
        <translation>ページ数で PDF ファイルを分割(&amp;P)</translation>
    </message>
    <message>
        <source>Split PDF file by si&amp;ze(KB)</source>
        <translation>サイズ（KB）で PDF ファイルを分割(&amp;Z)</translation>
    </message>
    <message>
        <source>Split PDF file by page &amp;range</source>
        <translation>ページ範囲で PDF ファイルを分割(&amp;R)</translation>
    </message>
    <message>
        <source>Split PDF file by &amp;even pages</source>
        <translation>偶数ページで PDF ファイルを分割(&amp;E)</translation>
    </message>
    <message>
        <source>Split PDF file by o&amp;dd pages</source>
        <translation>奇数ページで PDF ファイルを分割(&amp;D)</translation>
    </message>
    <message>
        <source>Help for the software</source>
        <translation>ソフトウェアのヘルプ</translation>
    </message>
    <message>
        <source>Click next to continue the process....</source>
        <translation>続行するには「次へ」をクリックしてください</translation>
    </message>
    <message>
        <source>Help on: %1</source>
        <translation>ヘルプ: %1</translation>
    </message>
    <message>
        <source>Split PDF file by bookmarks</source>
        <translation>しおりで PDF ファイルを分割</translation>
    </message>
    <message>
        <source>Bookmark level</source>
        <translation>しおりのレベル</translation>
    </message>
    <message>
        <source>Level 1 (top)</source>
        <translation>レベル 1（最上位）</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>レベル %1</translation>
    </message>
</context>
<context>
    <name>SplitResultDialog</name>
    <message>
        <source>PDF Splitting process is completed successfully.</source>
        <translation>PDF の分割が正常に完了しました。</translation>
    </message>
    <message>
        <source>PDF Splitting process is completed, but these output PDF files could not be written: %1 and %2 more.</source>
        <translation>PDF の分割は完了しましたが、次の出力 PDF ファイルを書き込めませんでした: %1、ほか %2 個。</translation>
    </message>
    <message>
        <source>PDF Splitting process is completed, but these output PDF files could not be written: %1.</source>
        <translation>PDF の分割は完了しましたが、次の出力 PDF ファイルを書き込めませんでした: %1。</translation>
    </message>
    <message>
        <source>PDF Splitting process is stopped: %1 of %2 output PDF files were written.</source>
        <translation>PDF の分割を中止しました: %2 個中 %1 個の出力 PDF ファイルを書き込みました。</translation>
    </message>
    <message>
        <source>PDF Splitting process is stopped: %1 output PDF files were written.</source>
        <translation>PDF の分割を中止しました: %1 個の出力 PDF ファイルを書き込みました。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Split, done: the output PDF files written</source>
        <translation>分割完了: 書き込まれた出力 PDF ファイル</translation>
    </message>
    <message>
        <source>Source PDF File:</source>
        <translation>元の PDF ファイル:</translation>
    </message>
    <message>
        <source>Split PDF File Location:</source>
        <translation>分割した PDF ファイルの場所:</translation>
    </message>
    <message>
        <source>Total Number of output PDF files:</source>
        <translation>出力 PDF ファイルの総数:</translation>
    </message>
    <message>
        <source>Output PDF files</source>
        <translation>出力 PDF ファイル</translation>
    </message>
    <message>
        <source>In %1; Enter or a double click opens one</source>
        <translation>場所: %1。Enter キーまたはダブルクリックでファイルを開きます</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>File No.</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Splitted PDF Files Names</source>
        <translation>分割した PDF ファイルの名前</translation>
    </message>
</context>
<context>
    <name>SplitRunPage</name>
    <message>
        <source>Please wait,while PDF splitting process is in progress....</source>
        <translation>PDF を分割しています。しばらくお待ちください…</translation>
    </message>
    <message>
        <source>Do you want to stop the PDF Splitting process?</source>
        <translation>PDF の分割を中止しますか?</translation>
    </message>
    <message>
        <source>Split PDF file, step 4 of 4: where the outputs go, their description and password</source>
        <translation>PDF ファイルの分割（手順 4/4）: 出力ファイルの保存先、文書情報、パスワード</translation>
    </message>
    <message>
        <source>Help for the software</source>
        <translation>ソフトウェアのヘルプ</translation>
    </message>
    <message>
        <source>Please wait while PDF splitting process is running.</source>
        <translation>PDF を分割しています。しばらくお待ちください。</translation>
    </message>
    <message>
        <source>Select destination path to save the splitted PDF files</source>
        <translation>分割した PDF ファイルの保存先を選択</translation>
    </message>
    <message>
        <source>Select destination path to save output PDF files</source>
        <translation>出力 PDF ファイルの保存先を選択します</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>出力先フォルダーを参照</translation>
    </message>
    <message>
        <source>Output PDF file n&amp;ame:</source>
        <translation>出力 PDF ファイル名(&amp;A):</translation>
    </message>
    <message>
        <source>Apply password on the output PDF file(s)</source>
        <translation>出力 PDF ファイルのパスワード</translation>
    </message>
    <message>
        <source>Apply &amp;existing password in the output PDF file(s)</source>
        <translation>出力 PDF ファイルに既存のパスワードを適用(&amp;E)</translation>
    </message>
    <message>
        <source>Apply no &amp;password in the output PDF file(s)</source>
        <translation>出力 PDF ファイルにパスワードを設定しない(&amp;P)</translation>
    </message>
    <message>
        <source>Apply new Passwo&amp;rd in the output PDF file(s)</source>
        <translation>出力 PDF ファイルに新しいパスワードを設定(&amp;R)</translation>
    </message>
    <message>
        <source>Please wait for the running process...</source>
        <translation>実行中の処理が終わるまでお待ちください…</translation>
    </message>
    <message>
        <source>&amp;Split</source>
        <translation>分割(&amp;S)</translation>
    </message>
    <message>
        <source>Click Split button to start the PDF splitting process.</source>
        <translation>「分割」ボタンをクリックすると PDF の分割を開始します。</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>中止(&amp;T)</translation>
    </message>
    <message>
        <source>Click Stop button to stop the PDF splitting process.</source>
        <translation>「中止」ボタンをクリックすると PDF の分割を中止します。</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>%1 / %2 ページ</translation>
    </message>
</context>
<context>
    <name>SplitSource</name>
    <message>
        <source>Please select valid PDF file to Split.</source>
        <translation>分割する有効な PDF ファイルを選択してください。</translation>
    </message>
</context>
<context>
    <name>SplitSourcePage</name>
    <message>
        <source>Please drop only one PDF file to split.</source>
        <translation>分割する PDF ファイルは 1 つだけドロップしてください。</translation>
    </message>
    <message>
        <source>Split PDF file, step 1 of 4: the file to split</source>
        <translation>PDF ファイルの分割（手順 1/4）: 分割するファイル</translation>
    </message>
    <message>
        <source>Select PDF to Split</source>
        <translation>分割する PDF を選択</translation>
    </message>
    <message>
        <source>Select &amp;File</source>
        <translation>ファイルを選択(&amp;F)</translation>
    </message>
    <message>
        <source>Select PDF file to split into multiple PDF files</source>
        <translation>複数の PDF ファイルに分割する PDF ファイルを選択します</translation>
    </message>
</context>
<context>
    <name>SplitTexts</name>
    <message>
        <source>Please enter number of pages to split the PDF file</source>
        <translation>PDF ファイルを分割するページ数を入力してください。</translation>
    </message>
    <message>
        <source>Please enter page number greater than zero to split the PDF file</source>
        <translation>PDF ファイルを分割するには、0 より大きいページ数を入力してください。</translation>
    </message>
    <message>
        <source>Number of pages cannot be greater than total pages of the PDF file.
Enter valid number of pages to split PDF file</source>
        <translation>ページ数には PDF ファイルの総ページ数より大きい値を指定できません。
PDF ファイルを分割する有効なページ数を入力してください。</translation>
    </message>
    <message>
        <source>Please enter file size to split the PDF file</source>
        <translation>PDF ファイルを分割するファイルサイズを入力してください。</translation>
    </message>
    <message>
        <source>Please enter file size greater than zero to split the PDF file</source>
        <translation>PDF ファイルを分割するには、0 より大きいファイルサイズを入力してください。</translation>
    </message>
    <message>
        <source>Size is greater then file size,please enter valid size to split the PDF file</source>
        <translation>指定したサイズがファイルサイズを超えています。PDF ファイルを分割する有効なサイズを入力してください。</translation>
    </message>
    <message>
        <source>Please enter page range to split the PDF file</source>
        <translation>PDF ファイルを分割するページ範囲を入力してください。</translation>
    </message>
    <message>
        <source>Please choose the bookmark level to split the PDF file</source>
        <translation>PDF ファイルを分割するしおりのレベルを選択してください。</translation>
    </message>
    <message>
        <source>Please choose a bookmark level of 1 or more to split the PDF file</source>
        <translation>PDF ファイルを分割するには、1 以上のしおりのレベルを選択してください。</translation>
    </message>
    <message>
        <source>The PDF file has no bookmarks, so it cannot be split by bookmarks.</source>
        <translation>この PDF ファイルにはしおりがないため、しおりで分割することはできません。</translation>
    </message>
    <message>
        <source>Please enter PDF file name</source>
        <translation>PDF ファイル名を入力してください。</translation>
    </message>
    <message>
        <source>Please enter valid PDF file name</source>
        <translation>有効な PDF ファイル名を入力してください。</translation>
    </message>
    <message>
        <source>No password is applied in the input PDF file.</source>
        <translation>入力 PDF ファイルにはパスワードが設定されていません。</translation>
    </message>
    <message>
        <source>Please enter a password without double quotes (&quot;) for the output PDF file.</source>
        <translation>出力 PDF ファイルには、二重引用符（&quot;）を含まないパスワードを入力してください。</translation>
    </message>
    <message>
        <source>The password of the input PDF file contains a double quote (&quot;), which cannot be applied to the output PDF file(s). Please apply a new password or no password.</source>
        <translation>入力 PDF ファイルのパスワードには二重引用符（&quot;）が含まれているため、出力 PDF ファイルには適用できません。新しいパスワードを設定するか、パスワードなしを選択してください。</translation>
    </message>
    <message>
        <source>The password for the output PDF file is too long. Please enter a password of at most %1 bytes (as many plain letters and digits, fewer other characters).</source>
        <translation>出力 PDF ファイルのパスワードが長すぎます。%1 バイト以内のパスワードを入力してください（半角英数字ならその文字数まで、その他の文字ではそれより少なくなります）。</translation>
    </message>
    <message>
        <source>The password of the input PDF file is longer than %1 bytes and cannot be applied to the output PDF file(s). Please apply a new password or no password.</source>
        <translation>入力 PDF ファイルのパスワードは %1 バイトを超えているため、出力 PDF ファイルには適用できません。新しいパスワードを設定するか、パスワードなしを選択してください。</translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <source>Start: split a PDF file or merge PDF files</source>
        <translation>開始: PDF ファイルの分割または結合</translation>
    </message>
    <message>
        <source>Select an option to process PDF file</source>
        <translation>PDF ファイルの処理方法を選択してください</translation>
    </message>
    <message>
        <source>&amp;Split PDF file</source>
        <translation>PDF ファイルを分割(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Merge PDF Files</source>
        <translation>PDF ファイルを結合(&amp;M)</translation>
    </message>
    <message>
        <source>Select this option to split large PDF file into small PDF files using various options.</source>
        <translation>大きな PDF ファイルを、さまざまな方法で小さな PDF ファイルに分割するには、このオプションを選択します。</translation>
    </message>
    <message>
        <source>Select this option to merge multiple PDF documents into a single PDF document using page range and page order.</source>
        <translation>ページ範囲とページの順序を指定して、複数の PDF 文書を 1 つの PDF 文書に結合するには、このオプションを選択します。</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>A required file is missing to run the software,Please reinstall the software.</source>
        <translation>ソフトウェアの実行に必要なファイルが見つかりません。ソフトウェアを再インストールしてください。</translation>
    </message>
    <message>
        <source>Are you sure to close the application?</source>
        <translation>アプリケーションを終了しますか?</translation>
    </message>
    <message>
        <source>Please stop the running process to close the application.</source>
        <translation>アプリケーションを終了するには、実行中の処理を中止してください。</translation>
    </message>
    <message>
        <source>Please enter valid folder path to save the output PDF files</source>
        <translation>出力 PDF ファイルを保存する有効なフォルダーのパスを入力してください。</translation>
    </message>
    <message>
        <source>Please enter password for the output PDF file.</source>
        <translation>出力 PDF ファイルのパスワードを入力してください。</translation>
    </message>
    <message>
        <source>The name of this PDF file is not UTF-8 text, so the software cannot open it under that name. Please rename the file and try again.</source>
        <translation>この PDF ファイルの名前は UTF-8 のテキストではないため、この名前のままでは開けません。ファイルの名前を変更してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Select destination path to save Unprotected PDF file</source>
        <translation>保護を解除した PDF ファイルの保存先を選択</translation>
    </message>
</context>
<context>
    <name>WizardPage</name>
    <message>
        <source>The operation could not be completed: %1</source>
        <translation>操作を完了できませんでした: %1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>H&amp;ome</source>
        <translation>ホーム(&amp;O)</translation>
    </message>
    <message>
        <source>Click Home to get on the software home page</source>
        <translation>「ホーム」をクリックすると最初のページに戻ります</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>戻る(&amp;B)</translation>
    </message>
    <message>
        <source>Click back to get on the previous page</source>
        <translation>「戻る」をクリックすると前のページに戻ります</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>次へ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Close the application</source>
        <translation>アプリケーションを終了</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Software Webpage</source>
        <translation>ソフトウェアの Web ページ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>The next page cannot be shown: %1</source>
        <translation>次のページを表示できません: %1</translation>
    </message>
</context>
</TS>
