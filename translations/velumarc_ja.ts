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
    <message>
        <source>%1  v%2.%3</source>
        <extracomment>%1 is the program&apos;s name, %2.%3 its version (2.0).</extracomment>
        <translation>%1  バージョン %2.%3</translation>
    </message>
    <message>
        <source>The help document is in English.</source>
        <translation>ヘルプ文書は英語のみです。</translation>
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
    <name>CliCommandLine</name>
    <message>
        <source>an option name is missing before &quot;=&quot;</source>
        <translation>&quot;=&quot; の前にオプション名がありません</translation>
    </message>
    <message>
        <source>split takes one PDF file; a second one was given</source>
        <translation>split に指定できる PDF ファイルは 1 つですが、2 つ目が指定されました</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 には値が必要です</translation>
    </message>
    <message>
        <source>%1 needs a name; an empty one names nothing</source>
        <translation>%1 には名前が必要です。空の名前では何も指定できません</translation>
    </message>
    <message>
        <source>%1 was given twice</source>
        <translation>%1 が 2 回指定されました</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 に値は指定できません</translation>
    </message>
    <message>
        <source>choose one way to split: --pages, --size, --ranges, --bookmarks, --even or --odd</source>
        <translation>分割方法は 1 つだけ選んでください: --pages、--size、--ranges、--bookmarks、--even、--odd のいずれか</translation>
    </message>
    <message>
        <source>%1: passwords are never taken as arguments (they would show in the process list); give --password-file PATH for the output&apos;s password, --input-password-file PATH for protected inputs (PATH - reads standard input)</source>
        <translation>%1: パスワードは引数では受け付けません（プロセス一覧に表示されてしまうため）。出力のパスワードは --password-file PATH で、保護された入力のパスワードは --input-password-file PATH で指定してください（PATH が - なら標準入力から読み込みます）</translation>
    </message>
    <message>
        <source>%1 is no option of %2</source>
        <translation>%1 は %2 のオプションではありません</translation>
    </message>
    <message>
        <source>info needs at least one PDF file</source>
        <translation>info には PDF ファイルが 1 つ以上必要です</translation>
    </message>
    <message>
        <source>split needs the PDF file to split</source>
        <translation>split には分割する PDF ファイルが必要です</translation>
    </message>
    <message>
        <source>choose how to split: --pages N, --size KB, --ranges TEXT, --bookmarks LEVEL, --even or --odd</source>
        <translation>分割方法を選んでください: --pages N、--size KB、--ranges TEXT、--bookmarks LEVEL、--even、--odd のいずれか</translation>
    </message>
    <message>
        <source>--name takes a file name, not a path: it holds no &quot;/&quot; (give the folder with -o)</source>
        <translation>--name にはパスではなくファイル名を指定します。&quot;/&quot; は含められません（フォルダーは -o で指定してください）</translation>
    </message>
    <message>
        <source>--keep-password and --password-file cannot be given together</source>
        <translation>--keep-password と --password-file は同時に指定できません</translation>
    </message>
    <message>
        <source>merge needs the PDF files to merge</source>
        <translation>merge には結合する PDF ファイルが必要です</translation>
    </message>
    <message>
        <source>--no-description leaves no room for --title, --author, --subject or --keywords</source>
        <translation>--no-description を指定すると、--title、--author、--subject、--keywords は指定できません</translation>
    </message>
    <message>
        <source>--password-file and --input-password-file cannot both read standard input</source>
        <translation>--password-file と --input-password-file の両方で標準入力を読み込むことはできません</translation>
    </message>
    <message>
        <source>--pages takes a whole number of pages, in digits only</source>
        <translation>--pages にはページ数を整数で、数字だけを使って指定してください</translation>
    </message>
    <message>
        <source>--size takes a size in KB, in digits with at most one decimal point (&quot;250&quot;, &quot;1.5&quot;)</source>
        <translation>--size には KB 単位のサイズを、小数点を 1 つまで含む数字で指定してください（&quot;250&quot;、&quot;1.5&quot;）</translation>
    </message>
    <message>
        <source>--ranges takes groups of pages, each ending in &apos;;&apos;: pages joined by &apos;,&apos; and spans FIRST-LAST, in digits (&quot;1-3;5,7;&quot;); every group names a page</source>
        <translation>--ranges にはページのグループを指定します。各グループは &apos;;&apos; で終わり、ページは &apos;,&apos; でつなぎ、範囲は FIRST-LAST の形で、いずれも数字で書きます（&quot;1-3;5,7;&quot;）。どのグループもページを指定する必要があります</translation>
    </message>
    <message>
        <source>--bookmarks takes a level of the outline, in digits only</source>
        <translation>--bookmarks にはしおりの階層のレベルを数字だけで指定してください</translation>
    </message>
    <message>
        <source>a command is needed: info, split or merge</source>
        <translation>コマンドが必要です: info、split、merge のいずれか</translation>
    </message>
    <message>
        <source>there is no command of that name; the commands are info, split and merge</source>
        <translation>その名前のコマンドはありません。コマンドは info、split、merge です</translation>
    </message>
    <message>
        <source>a command comes first: info, split or merge</source>
        <translation>最初にコマンドを指定してください: info、split、merge のいずれか</translation>
    </message>
</context>
<context>
    <name>CliConsole</name>
    <message>
        <source>%1 (see %2)</source>
        <translation>%1（%2 を参照）</translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <source>  --input-password-file PATH
                      passwords for protected input files, one per line, each
                      tried on every input that asks for one (- reads standard
                      input); without it a password is asked for on the
                      terminal, and without a terminal the run stops
  -q, --quiet         no progress and no list of the files written
  -v, --verbose       say what is done, step by step, on standard error
  -h, --help          show this help
</source>
        <extracomment>Keep the options, the words in capitals (FILE, PATH) and the columns: descriptions start at the 23rd column, lines end by the 80th.</extracomment>
        <translation>  --input-password-file PATH
                      保護された入力ファイルのパスワード。1 行に 1 つずつ書き、
                      パスワードを求めるすべての入力で試します（- なら標準入力か
                      ら読み込みます）。このオプションがない場合は端末でパスワー
                      ドを尋ね、端末がなければ実行を停止します
  -q, --quiet         進行状況も、書き込んだファイルの一覧も表示しません
  -v, --verbose       行っている処理を 1 つずつ標準エラー出力に表示
  -h, --help          このヘルプを表示
</translation>
    </message>
    <message>
        <source>  --title TEXT, --author TEXT, --subject TEXT, --keywords TEXT
                      the outputs&apos; description; fields not given keep
                      %1
  --no-description    write no description into the outputs
  --overwrite         replace existing outputs; without it the run stops before
                      writing anything when an output exists already
</source>
        <extracomment>%1 is what the fields keep. Keep the options, the words in capitals (FILE, PATH) and the columns: descriptions start at the 23rd column, lines end by the 80th.</extracomment>
        <translation>  --title TEXT, --author TEXT, --subject TEXT, --keywords TEXT
                      出力の文書情報。指定しなかった項目は
                      %1
  --no-description    出力に文書情報を書き込みません
  --overwrite         既存の出力を置き換えます。このオプションがないと、出力が既
                      に存在するときは何も書き込む前に実行を停止します
</translation>
    </message>
    <message>
        <source>Usage: velumarc-cli info [options] FILE...

Shows the page count, size, encryption state, Title, Author, Subject and
Keywords of each PDF file. A damaged file is read through the copy the
page engine repairs, and says so.

Options:
  --json              one JSON array with an object for each file
</source>
        <extracomment>Keep the options, the words in capitals (FILE, PATH) and the columns: descriptions start at the 23rd column, lines end by the 80th.</extracomment>
        <translation>使用法: velumarc-cli info [オプション] FILE...

各 PDF ファイルのページ数、サイズ、暗号化の状態、タイトル、作成者、サブタイト
ル、キーワードを表示します。破損したファイルはページエンジンが修復したコピーから
読み込み、その旨を表示します。

オプション:
  --json              ファイルごとに 1 つのオブジェクトを持つ 1 つの JSON 配列を
                      出力
</translation>
    </message>
    <message>
        <source>Usage: velumarc-cli split FILE (--pages N | --size KB | --ranges TEXT |
                                --bookmarks LEVEL | --even | --odd)
                                [options]

Splits one PDF file into several, as the wizard&apos;s split does.

How to split (one of):
  --pages N           outputs of N pages each, the last one with the rest
                      (N in digits)
  --size KB           outputs of about KB kilobytes each (in digits, with
                      at most one decimal point)
  --ranges TEXT       one output per group of TEXT: groups end in &apos;;&apos;,
                      pages of a group are joined by &apos;,&apos;, a span is
                      FIRST-LAST (&quot;4;8;&quot;: two outputs, page 4 and page 8;
                      &quot;1-3;5,7;&quot;: pages 1 to 3, then pages 5 and 7)
  --bookmarks LEVEL   a new output at every page a bookmark of LEVEL or
                      above leads to (1 is the top level); pages before
                      the first such page make an output of their own;
                      each output is named after its bookmark:
                      Split.0.pdf, Split.1 Introduction.pdf, ...
  --even, --odd       one output with the even or the odd pages

Options:
  -o, --output-folder FOLDER
                      where the outputs go (default: the current folder)
  --name NAME         the output name, without &quot;/&quot; (default: Split.pdf);
                      numbered outputs are NAME without &quot;.pdf&quot;, a dot,
                      the index from 0 and &quot;.pdf&quot;: Split.0.pdf,
                      Split.1.pdf, ...
  --keep-password     protect the outputs with the password that opened
                      FILE
  --password-file PATH
                      protect the outputs with the password on the first
                      line of PATH, exactly as it stands (- reads
                      standard input); without either option the
                      outputs get no password
</source>
        <extracomment>Keep the options, the words in capitals (FILE, PATH) and the columns: descriptions start at the 23rd column, lines end by the 80th.</extracomment>
        <translation>使用法: velumarc-cli split FILE (--pages N | --size KB | --ranges TEXT |
                                 --bookmarks LEVEL | --even | --odd)
                                 [オプション]

ウィザードの分割と同じように、1 つの PDF ファイルを複数に分割します。

分割方法（いずれか 1 つ）:
  --pages N           N ページずつの出力。最後の出力には残りのページが入ります
                      （N は数字で指定）
  --size KB           それぞれ約 KB キロバイトの出力（数字で指定、小数点は 1 つ
                      まで）
  --ranges TEXT       TEXT のグループごとに 1 つの出力。グループは &apos;;&apos; で終わ
                      り、グループ内のページは &apos;,&apos; でつなぎ、範囲は FIRST-LAST
                      の形で書きます（&quot;4;8;&quot;: 4 ページ目と 8 ページ目の 2 つの出
                      力、&quot;1-3;5,7;&quot;: 1～3 ページ、次に 5 ページ目と 7 ページ
                      目）
  --bookmarks LEVEL   LEVEL 以上のしおりが指す各ページから新しい出力を始めます
                      （1 が最上位）。そのような最初のページより前のページは、そ
                      れだけで 1 つの出力になります。各出力の名前にはしおりの名
                      前が付きます: Split.0.pdf、Split.1 はじめに.pdf、...
  --even, --odd       偶数ページまたは奇数ページの 1 つの出力

オプション:
  -o, --output-folder FOLDER
                      出力先（既定: 現在のフォルダー）
  --name NAME         出力名。&quot;/&quot; は含められません（既定: Split.pdf）。番号付き
                      の出力の名前は、&quot;.pdf&quot; を除いた NAME、ドット、0 から数えた
                      番号、&quot;.pdf&quot; です: Split.0.pdf、Split.1.pdf、...
  --keep-password     FILE を開いたパスワードで出力を保護
  --password-file PATH
                      PATH の 1 行目のパスワードを書かれたとおりに使って出力を保
                      護（- なら標準入力から読み込みます）。どちらのオプションも
                      なければ、出力にパスワードは付きません
</translation>
    </message>
    <message>
        <source>the source&apos;s own</source>
        <translation>元のファイルのものを引き継ぎます</translation>
    </message>
    <message>
        <source>Usage: velumarc-cli merge [options] ITEM...

Merges PDF files into one, in the order given, as the wizard&apos;s merge does.
An ITEM is FILE, or FILE:CHOICE for some of its pages:
  FILE:even, FILE:odd  the even or the odd pages
  FILE:1-3;7-9;        page ranges, each ending in &apos;;&apos; (a range may go down)
  FILE:2,4,5,          single pages, each ending in &apos;,&apos;
Quote an ITEM holding &apos;;&apos; from the shell. A FILE given twice is merged twice.

Options:
  --folder FOLDER     add the PDF files found in FOLDER and below it, in
                      name order with numbers as numbers (Split.2.pdf
                      before Split.10.pdf), at this place of the list
                      (a file already listed is not added again)
  -o, --output FILE   the merged file (default: Merge.pdf in the current
                      folder)
  --bookmarks         a bookmark for each file, named after it, over its
                      pages; the files&apos; own bookmarks go beneath it
  --blank-after-odd   a blank page after each file whose chosen pages are
                      odd in number, of the size and rotation of its last
                      one, so that every file starts on an odd page
  --password-file PATH
                      protect the output with the password on the first
                      line of PATH, exactly as it stands (- reads
                      standard input)
</source>
        <extracomment>Keep the options, the words in capitals (FILE, PATH) and the columns: descriptions start at the 23rd column, lines end by the 80th.</extracomment>
        <translation>使用法: velumarc-cli merge [オプション] ITEM...

ウィザードの結合と同じように、PDF ファイルを指定した順に 1 つに結合します。ITEM
は FILE、または一部のページを使う FILE:CHOICE です:
  FILE:even, FILE:odd
                      偶数ページまたは奇数ページ
  FILE:1-3;7-9;       ページ範囲。それぞれ &apos;;&apos; で終わります（範囲は降順でもかま
                      いません）
  FILE:2,4,5,         個別のページ。それぞれ &apos;,&apos; で終わります
&apos;;&apos; を含む ITEM はシェルでクォートしてください。2 回指定した FILE は 2 回結合さ
れます。

オプション:
  --folder FOLDER     FOLDER とその下にある PDF ファイルを、名前順（数字は数値と
                      して比較するので Split.2.pdf が Split.10.pdf より先）に、
                      一覧のこの位置へ追加します（既に一覧にあるファイルは追加し
                      直しません）
  -o, --output FILE   結合したファイル（既定: 現在のフォルダーの Merge.pdf）
  --bookmarks         ファイルごとに、そのファイル名のしおりをページの上に置きま
                      す。ファイル自身のしおりはその下に入ります
  --blank-after-odd   選んだページの数が奇数のファイルの後ろに、最後のページと同
                      じサイズと向きの白紙ページを追加し、どのファイルも奇数ペー
                      ジから始まるようにします
  --password-file PATH
                      PATH の 1 行目のパスワードを書かれたとおりに使って出力を保
                      護（- なら標準入力から読み込みます）
</translation>
    </message>
    <message>
        <source>nothing: the merge writes no description of
                      its own unless one of these is given</source>
        <translation>空のままです。merge は、これらのいずれかを指定しない限り独
                      自の文書情報を書き込みません</translation>
    </message>
    <message>
        <source>Usage: velumarc-cli COMMAND [options] ...

Splits and merges PDF files from a shell, with the rules of the Velumarc wizard.

Commands:
  info FILE...        page count, size, encryption and description of PDF files
  split FILE MODE     split one PDF file into several: by pages, by size, by
                      page ranges, by bookmarks, or into its even or odd pages
  merge ITEM...       merge PDF files, each with the pages chosen for it

Run &apos;velumarc-cli COMMAND --help&apos; for the options of a command.

Options:
  --version           show the version
  -h, --help          show this help

Passwords are never given as arguments: see --password-file and
--input-password-file. Ctrl+C stops a run after the step in progress; a second
Ctrl+C stops it at once, leaving no unfinished file.

Exit status: 0 done, 1 the work failed, 2 the command line is wrong,
130 stopped by Ctrl+C.
</source>
        <extracomment>Keep the options, the words in capitals (FILE, PATH) and the columns: descriptions start at the 23rd column, lines end by the 80th.</extracomment>
        <translation>使用法: velumarc-cli COMMAND [オプション] ...

シェルから PDF ファイルを分割・結合します。規則は Velumarc ウィザードと同じで
す。

コマンド:
  info FILE...        PDF ファイルのページ数、サイズ、暗号化、文書情報
  split FILE MODE     1 つの PDF ファイルを複数に分割: ページ数、サイズ、ページ
                      範囲、しおりで分割するか、偶数ページまたは奇数ページを取り
                      出します
  merge ITEM...       PDF ファイルを、ファイルごとに選んだページで結合

コマンドのオプションは &apos;velumarc-cli COMMAND --help&apos; で表示されます。

オプション:
  --version           バージョンを表示
  -h, --help          このヘルプを表示

パスワードを引数で指定することはできません: --password-file と
--input-password-file を参照してください。Ctrl+C を押すと実行中の手順が終わった
ところで停止し、もう一度 Ctrl+C を押すとすぐに停止します。未完成のファイルは残り
ません。

終了ステータス: 0 完了、1 処理の失敗、2 コマンドラインの誤り、130 Ctrl+C による
停止
</translation>
    </message>
</context>
<context>
    <name>CliInfo</name>
    <message>
        <source>encrypted, opens without a password</source>
        <translation>暗号化済み、パスワードなしで開けます</translation>
    </message>
    <message>
        <source>protected by a user password</source>
        <translation>ユーザーパスワードで保護</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>ページ数</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>暗号化</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>作成者</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>サブタイトル</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>キーワード</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>修復</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1（%2 バイト）</translation>
    </message>
    <message>
        <source>yes: the file is damaged, and was read through the copy the page engine repaired</source>
        <translation>はい: ファイルが破損しているため、ページエンジンが修復したコピーから読み込みました</translation>
    </message>
    <message>
        <source>no</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>%1 を読み込み中</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>%1 を読み込んでいます</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No encryption.</extracomment>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>CliInterrupt</name>
    <message>
        <source>stopping after the step in progress (press Ctrl+C again to stop at once)</source>
        <translation>実行中の手順が終わったら停止します（すぐに停止するにはもう一度 Ctrl+C を押してください）</translation>
    </message>
    <message>
        <source>stopped at once; the unfinished output was removed</source>
        <translation>すぐに停止しました。未完成の出力は削除しました</translation>
    </message>
</context>
<context>
    <name>CliMain</name>
    <message>
        <source>%1: this argument is not UTF-8 text; as a name it would change on its way through the program and name another file, or none (rename the file, for example with convmv)</source>
        <translation>%1: この引数は UTF-8 のテキストではありません。名前として使うとプログラム内で変わってしまい、別のファイルを指すか、どのファイルも指さなくなります（convmv などでファイル名を変更してください）</translation>
    </message>
    <message>
        <source>%1: the current folder&apos;s name is not UTF-8 text, so names in it would change on their way through the program; give whole paths, or run from another folder</source>
        <translation>%1: 現在のフォルダーの名前が UTF-8 のテキストではないため、その中の名前はプログラム内で変わってしまいます。完全なパスを指定するか、別のフォルダーから実行してください</translation>
    </message>
</context>
<context>
    <name>CliMerge</name>
    <message>
        <source>Reading</source>
        <translation>読み込み中</translation>
    </message>
    <message>
        <source>Reading file %1: %2</source>
        <translation>ファイル %1 を読み込み中: %2</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>%1 を読み込んでいます</translation>
    </message>
    <message>
        <source>%1 (pages &quot;%2&quot;)</source>
        <translation>%1（ページ &quot;%2&quot;）</translation>
    </message>
    <message>
        <source>no folder of that name to search</source>
        <translation>検索するフォルダーがその名前では見つかりません</translation>
    </message>
    <message>
        <source>searching %1</source>
        <translation>%1 を検索しています</translation>
    </message>
    <message>
        <source>the output exists already; nothing was written (give --overwrite to replace it)</source>
        <translation>出力が既に存在します。何も書き込みませんでした（置き換えるには --overwrite を指定してください）</translation>
    </message>
    <message>
        <source>the pages chosen take none of the file&apos;s pages (for example, the even pages of a one-page file)</source>
        <translation>指定したページにはファイルのページが 1 つも含まれません（例: 1 ページしかないファイルの偶数ページ）</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>結合中</translation>
    </message>
    <message numerus="yes">
        <source>Merging %n files</source>
        <translation>
            <numerusform>%n 個のファイルを結合しています</numerusform>
        </translation>
    </message>
    <message>
        <source>stopped: %1 was not written</source>
        <translation>停止しました: %1 は書き込まれていません</translation>
    </message>
</context>
<context>
    <name>CliPassword</name>
    <message>
        <source>stopped while waiting for it</source>
        <translation>待機中に停止しました</translation>
    </message>
    <message>
        <source>it holds more than %1 bytes; a password file holds one password a line, each of at most %2 bytes</source>
        <translation>%1 バイトを超えています。パスワードファイルには 1 行に 1 つずつ、それぞれ %2 バイト以内のパスワードを書きます</translation>
    </message>
    <message>
        <source>its first line</source>
        <translation>1 行目</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>%1 行目</translation>
    </message>
    <message>
        <source>%1 is longer than %2 bytes, the longest password a PDF file takes</source>
        <translation>%1 が、PDF ファイルに使えるパスワードの最大長である %2 バイトを超えています</translation>
    </message>
    <message>
        <source>%1 holds a zero byte, which no password can carry</source>
        <translation>%1 にゼロバイトが含まれています。パスワードにゼロバイトは使えません</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text; passwords are read as UTF-8</source>
        <translation>%1 は UTF-8 のテキストではありません。パスワードは UTF-8 として読み込みます</translation>
    </message>
    <message>
        <source>what was typed is not UTF-8 text, or holds a zero byte, and cannot be taken as a password</source>
        <translation>入力された内容は UTF-8 のテキストでないか、ゼロバイトを含むため、パスワードとして使えません</translation>
    </message>
    <message>
        <source>the password file cannot be read: %1</source>
        <translation>パスワードファイルを読み込めません: %1</translation>
    </message>
    <message>
        <source>New password for the output: </source>
        <translation>出力の新しいパスワード: </translation>
    </message>
    <message>
        <source>The new password once more: </source>
        <translation>新しいパスワード（確認）: </translation>
    </message>
    <message>
        <source>no password was typed for the output</source>
        <translation>出力のパスワードが入力されませんでした</translation>
    </message>
    <message>
        <source>the two passwords typed differ</source>
        <translation>入力された 2 つのパスワードが一致しません</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>標準入力</translation>
    </message>
    <message>
        <source>%1: opened with a password given before</source>
        <translation>%1: 先に指定されたパスワードで開きました</translation>
    </message>
    <message>
        <source>Password for %1: </source>
        <translation>%1 のパスワード: </translation>
    </message>
    <message>
        <source>that password does not open the file</source>
        <translation>そのパスワードではファイルを開けません</translation>
    </message>
    <message>
        <source>the password could not be tried on the file</source>
        <translation>ファイルでパスワードを試せませんでした</translation>
    </message>
    <message>
        <source>stopped while trying its passwords</source>
        <translation>パスワードを試している間に停止しました</translation>
    </message>
    <message>
        <source>none of the passwords in %1 opens it</source>
        <translation>%1 のどのパスワードでも開けません</translation>
    </message>
    <message>
        <source>the file needs a password; give it with --input-password-file PATH (no terminal to ask on)</source>
        <translation>このファイルにはパスワードが必要です。--input-password-file PATH で指定してください（入力を求める端末がありません）</translation>
    </message>
    <message>
        <source>stopped while asking for its password</source>
        <translation>パスワードの入力を待っている間に停止しました</translation>
    </message>
    <message>
        <source>the file needs a password; none was given that opens it</source>
        <translation>このファイルにはパスワードが必要ですが、開けるパスワードが指定されていません</translation>
    </message>
</context>
<context>
    <name>CliRun</name>
    <message>
        <source>writing %1</source>
        <translation>%1 を書き込んでいます</translation>
    </message>
    <message numerus="yes">
        <source>joining %n files</source>
        <translation>
            <numerusform>%n 個のファイルをつなげています</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: joining %n files</source>
        <translation>
            <numerusform>%1: %n 個のファイルをつなげています</numerusform>
        </translation>
    </message>
    <message>
        <source>pages</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>%1: writing %2</source>
        <translation>%1: %2 を書き込んでいます</translation>
    </message>
</context>
<context>
    <name>CliShell</name>
    <message>
        <source>the file cannot be opened</source>
        <translation>ファイルを開けません</translation>
    </message>
</context>
<context>
    <name>CliSplit</name>
    <message>
        <source>the file carries encryption, and no unprotected copy of it could be made to split</source>
        <translation>ファイルが暗号化されており、分割のために保護を解除したコピーを作成できませんでした</translation>
    </message>
    <message numerus="yes">
        <source> (and %n more such)</source>
        <translation>
            <numerusform>（ほかにも同様のものが %n 個）</numerusform>
        </translation>
    </message>
    <message>
        <source>an output of this split exists already%1; nothing was written (give --overwrite to replace)</source>
        <translation>この分割の出力が既に存在します%1。何も書き込みませんでした（置き換えるには --overwrite を指定してください）</translation>
    </message>
    <message numerus="yes">
        <source> (and %n more outputs this split may write)</source>
        <translation>
            <numerusform>（この分割で書き込まれる可能性のある出力がほかに %n 個）</numerusform>
        </translation>
    </message>
    <message>
        <source>not written: the page engine wrote nothing</source>
        <translation>書き込まれていません: ページエンジンが何も書き込みませんでした</translation>
    </message>
    <message>
        <source>not written: %1</source>
        <translation>書き込まれていません: %1</translation>
    </message>
    <message>
        <source>appeared during the split and was not replaced</source>
        <translation>分割中に現れたため、置き換えませんでした</translation>
    </message>
    <message numerus="yes">
        <source>stopped: %n output(s) written</source>
        <translation>
            <numerusform>停止しました: %n 個の出力を書き込みました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n output(s) written</source>
        <translation>
            <numerusform>%n 個の出力を書き込みました</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>%1 を読み込み中</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>%1 を読み込んでいます</translation>
    </message>
    <message>
        <source>%1: %2 pages, %3</source>
        <translation>%1: %2 ページ、%3</translation>
    </message>
    <message>
        <source>Splitting</source>
        <translation>分割中</translation>
    </message>
</context>
<context>
    <name>DescriptionFields</name>
    <message>
        <source>PDF File &amp;Description</source>
        <translation>PDF ファイルの文書情報(&amp;D)</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <translation>タイトル(&amp;I):</translation>
    </message>
    <message>
        <source>Autho&amp;r:</source>
        <translation>作成者(&amp;R):</translation>
    </message>
    <message>
        <source>Sub&amp;ject:</source>
        <translation>サブタイトル(&amp;J):</translation>
    </message>
    <message>
        <source>Ke&amp;ywords:</source>
        <translation>キーワード(&amp;Y):</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Velumarc</source>
        <extracomment>The program&apos;s name: keep it unless the language writes it in its own script.</extracomment>
        <translation>Velumarc</translation>
    </message>
    <message>
        <source>PDF Splitter and Merger</source>
        <translation>PDF 分割・結合ツール</translation>
    </message>
    <message>
        <source>Split one PDF file into several, or merge several PDF files into one</source>
        <translation>1 つの PDF ファイルを複数に分割したり、複数の PDF ファイルを 1 つに結合したりします</translation>
    </message>
    <message>
        <source>PDF;split;merge;pages;join;</source>
        <extracomment>Search words separated by semicolons, ending in one; English words may stay among them.</extracomment>
        <translation>PDF;分割;結合;ページ;連結;split;merge;</translation>
    </message>
</context>
<context>
    <name>FramelessDialog</name>
    <message>
        <source>Minimize the application</source>
        <translation>アプリケーションを最小化</translation>
    </message>
    <message>
        <source>Close the application</source>
        <translation>アプリケーションを終了</translation>
    </message>
    <message>
        <source>Restore the application</source>
        <translation>アプリケーションを元のサイズに戻す</translation>
    </message>
    <message>
        <source>Maximize the application</source>
        <translation>アプリケーションを最大化</translation>
    </message>
</context>
<context>
    <name>InspectTexts</name>
    <message>
        <source>Selected PDF file is not found</source>
        <translation>選択した PDF ファイルが見つかりません</translation>
    </message>
    <message>
        <source>Selected file is not PDF file</source>
        <translation>選択したファイルは PDF ファイルではありません</translation>
    </message>
    <message>
        <source>Selected PDF file format is not supported by the software.</source>
        <translation>選択した PDF ファイルの形式には対応していません。</translation>
    </message>
    <message>
        <source>Selected PDF file has no pages.</source>
        <translation>選択した PDF ファイルにはページがありません。</translation>
    </message>
    <message>
        <source>Please enter the password.</source>
        <translation>パスワードを入力してください。</translation>
    </message>
    <message>
        <source>Please enter valid password.</source>
        <translation>正しいパスワードを入力してください。</translation>
    </message>
</context>
<context>
    <name>ManPage</name>
    <message>
        <source>NAME</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>split one PDF file into several, or merge several into one</source>
        <translation>1 つの PDF ファイルを複数に分割、または複数を 1 つに結合する</translation>
    </message>
    <message>
        <source>SYNOPSIS</source>
        <translation>書式</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>.B velumarc
is a desktop wizard. Its start page offers to split one PDF file (by a number
of pages per output, by size, by page ranges, or into the even or odd pages)
or to merge several PDF files, each with the pages chosen for it.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>.B velumarc
はデスクトップのウィザードです。開始ページでは、1 つの PDF ファイルの分割（出力ごとのページ数、サイズ、ページ範囲による分割、または偶数ページ・奇数ページへの分割）か、複数の PDF ファイルの結合（ファイルごとに選んだページを使用）を選べます。</translation>
    </message>
    <message>
        <source>Given one PDF file, it opens the split path with that file. Given several, it
opens the merge list with the files added in the order given.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>PDF ファイルを 1 つ指定すると、そのファイルで分割の手順を開きます。複数指定すると、指定した順にファイルを追加した結合の一覧を開きます。</translation>
    </message>
    <message>
        <source>Only one copy runs at a time.</source>
        <translation>同時に実行できるのは 1 つだけです。</translation>
    </message>
    <message>
        <source>FILES</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>The help document shown by the Help menu.</source>
        <translation>「ヘルプ」メニューで表示されるヘルプ文書。</translation>
    </message>
    <message>
        <source>split and merge PDF files from a shell</source>
        <translation>シェルから PDF ファイルを分割・結合する</translation>
    </message>
    <message>
        <source>.B velumarc-cli
does what the
.BR velumarc (1)
wizard does, from a shell: it splits one PDF file into several and merges
several into one, with the same checks, the same messages, the same output
names and the same output files. It needs no display. It may run beside the
wizard and beside other copies of itself.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>.B velumarc-cli
は、
.BR velumarc (1)
ウィザードと同じことをシェルから行います。1 つの PDF ファイルを複数に分割し、複数を 1 つに結合します。検査、メッセージ、出力名、出力ファイルはウィザードと同じです。ディスプレイは必要ありません。ウィザードや自身の別のコピーと並行して実行できます。</translation>
    </message>
    <message>
        <source>COMMANDS</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>Shows the page count, the size, the encryption state, and the Title, Author,
Subject and Keywords of each file. A damaged file is read through the copy
the page engine repairs, and says so.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>各ファイルのページ数、サイズ、暗号化の状態と、タイトル（Title）、作成者（Author）、サブタイトル（Subject）、キーワード（Keywords）を表示します。破損したファイルはページエンジンが修復したコピーから読み込み、その旨を表示します。</translation>
    </message>
    <message>
        <source>Splits \fIFILE\fR in one of six ways:</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>\fIFILE\fR を次の 6 つの方法のいずれかで分割します:</translation>
    </message>
    <message>
        <source>outputs of \fIN\fR pages each, the last one with the pages left; \fIN\fR is
written in digits only;</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>\fIN\fR ページずつの出力。最後の出力には残りのページが入ります。\fIN\fR は数字だけで書きます。</translation>
    </message>
    <message>
        <source>outputs of about \fIKB\fR kilobytes each: each goes just beyond the size;
\fIKB\fR is written in digits, with at most one decimal point (&quot;1.5&quot;);</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>それぞれ約 \fIKB\fR キロバイトの出力。各出力はそのサイズを少し超えたところで区切られます。\fIKB\fR は数字で書き、小数点を 1 つまで使えます（&quot;1.5&quot;）。</translation>
    </message>
    <message>
        <source>one output per group of \fITEXT\fR. A group ends in a semicolon; its pages
are joined by commas; a span is \fIFIRST\fB\-\fILAST\fR and may go down.
&quot;4;8;&quot; makes two outputs, with page 4 and with page 8; &quot;1\-3;5,7;&quot; makes one
with pages 1 to 3 and one with pages 5 and 7. The last semicolon may be left
out, and blanks may stand around the numbers: &quot; 1\-3 ; 5&quot; is &quot;1\-3;5;&quot;. Every group
names a page;</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>\fITEXT\fR のグループごとに 1 つの出力。グループはセミコロンで終わり、その中のページはコンマでつなぎます。範囲は \fIFIRST\fB\-\fILAST\fR の形で、降順でもかまいません。&quot;4;8;&quot; は 4 ページ目と 8 ページ目の 2 つの出力を作り、&quot;1\-3;5,7;&quot; は 1～3 ページの出力と 5 ページ目・7 ページ目の出力を作ります。最後のセミコロンは省略でき、数字の前後には空白を置けます（&quot; 1\-3 ; 5&quot; は &quot;1\-3;5;&quot; と同じです）。どのグループもページを指定する必要があります。</translation>
    </message>
    <message>
        <source>a new output at every page that a bookmark of \fILEVEL\fR or above leads to
(1 is the top level), taken in page order; the pages before the first such
page make an output of their own. Several bookmarks on one page start one
output; bookmarks that lead to no page of the file start none. Each output
keeps its own bookmarks;</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>\fILEVEL\fR 以上のしおりが指す各ページ（1 が最上位）から、ページ順に新しい出力が始まります。そのような最初のページより前のページは、それだけで 1 つの出力になります。1 つのページに複数のしおりがあっても始まる出力は 1 つで、ファイルのどのページも指さないしおりからは出力は始まりません。各出力はそれぞれのしおりを保持します。</translation>
    </message>
    <message>
        <source>one output with the even or the odd pages.</source>
        <translation>偶数ページまたは奇数ページを含む 1 つの出力。</translation>
    </message>
    <message>
        <source>Numbered outputs are named after the output name without &quot;.pdf&quot;, a dot, the
index counted from 0 and &quot;.pdf&quot;: Split.0.pdf, Split.1.pdf and so on. The
outputs of a split by bookmarks add a blank and the title of the bookmark that
starts them before &quot;.pdf&quot;, with the characters that a file name on Linux or
Windows cannot hold left out and at most 100 characters kept:
&quot;Split.3 Utilities.pdf&quot;. The even and odd pages go to the output name itself.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>番号付きの出力の名前は、&quot;.pdf&quot; を除いた出力名、ドット、0 から数えた番号、&quot;.pdf&quot; をつなげたものです: Split.0.pdf、Split.1.pdf など。しおりによる分割の出力では、&quot;.pdf&quot; の前に空白と、その出力が始まるしおりのタイトルが付きます。Linux や Windows のファイル名に使えない文字は除かれ、最大 100 文字までが残ります: &quot;Split.3 ユーティリティ.pdf&quot;。偶数ページと奇数ページは出力名そのもののファイルになります。</translation>
    </message>
    <message>
        <source>Merges the items into one file, in the order given. An item is a
\fIFILE\fR with all its pages, or \fIFILE\fB:\fICHOICE\fR with some:
\fBeven\fR, \fBodd\fR, a list of ranges each ending in a semicolon
(&quot;1\-3;7\-9;&quot;), or a list of pages each ending in a comma (&quot;2,4,5,&quot;); as for
split, the last ending may be left out and blanks may stand around the
numbers. Quote
an item holding a semicolon from the shell. A file given twice is merged
twice. At least two files are needed.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>項目を指定した順に 1 つのファイルに結合します。項目は、すべてのページを使う \fIFILE\fR か、一部のページを使う \fIFILE\fB:\fICHOICE\fR です。\fICHOICE\fR は \fBeven\fR、\fBodd\fR、それぞれセミコロンで終わる範囲の並び（&quot;1\-3;7\-9;&quot;）、またはそれぞれコンマで終わるページの並び（&quot;2,4,5,&quot;）です。split と同じく、最後の区切りは省略でき、数字の前後には空白を置けます。セミコロンを含む項目はシェルでクォートしてください。2 回指定したファイルは 2 回結合されます。ファイルは 2 つ以上必要です。</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Every command</source>
        <translation>すべてのコマンド</translation>
    </message>
    <message>
        <source>Passwords for protected input files, one per line; each is tried on every
input that asks for one. \fIPATH\fR &quot;\-&quot; reads standard input. Without it a
password is asked for on the terminal, without echo, when standard input and
standard error are one; otherwise the run stops, naming the file.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>保護された入力ファイルのパスワードを 1 行に 1 つずつ書いたファイル。各パスワードは、パスワードを求めるすべての入力で試されます。\fIPATH\fR が &quot;\-&quot; なら標準入力から読み込みます。このオプションがない場合、標準入力と標準エラー出力が同じ端末なら、エコーなしで端末からパスワードを尋ねます。そうでなければ、そのファイルを示して実行を停止します。</translation>
    </message>
    <message>
        <source>No progress, and no list of the files written.</source>
        <translation>進行状況も、書き込んだファイルの一覧も表示しません。</translation>
    </message>
    <message>
        <source>Say what is done, step by step, on standard error.</source>
        <translation>行っている処理を 1 つずつ標準エラー出力に表示します。</translation>
    </message>
    <message>
        <source>Show the options of the command.</source>
        <translation>コマンドのオプションを表示します。</translation>
    </message>
    <message>
        <source>One JSON array with an object for each file: \fBfile\fR, \fBpages\fR,
\fBbytes\fR, \fBsize\fR, \fBencryption\fR (&quot;none&quot;, &quot;owner\-password\-only&quot; or
&quot;user\-password&quot;), \fBtitle\fR, \fBauthor\fR, \fBsubject\fR, \fBkeywords\fR
and \fBrepaired\fR; a file that cannot be read has \fBfile\fR and \fBerror\fR.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>ファイルごとに 1 つのオブジェクトを持つ 1 つの JSON 配列。キーは \fBfile\fR、\fBpages\fR、\fBbytes\fR、\fBsize\fR、\fBencryption\fR（&quot;none&quot;、&quot;owner\-password\-only&quot;、&quot;user\-password&quot; のいずれか）、\fBtitle\fR、\fBauthor\fR、\fBsubject\fR、\fBkeywords\fR、\fBrepaired\fR です。読み込めないファイルには \fBfile\fR と \fBerror\fR が入ります。</translation>
    </message>
    <message>
        <source>Where the outputs go; the current folder by default.</source>
        <translation>出力先。既定は現在のフォルダーです。</translation>
    </message>
    <message>
        <source>The output name, ending in &quot;.pdf&quot;; Split.pdf by default. It is a name, not a
path: it holds no &quot;/&quot; (the folder is given with \fB\-o\fR).</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>&quot;.pdf&quot; で終わる出力名。既定は Split.pdf です。パスではなく名前なので、&quot;/&quot; は含められません（フォルダーは \fB\-o\fR で指定します）。</translation>
    </message>
    <message>
        <source>Protect the outputs with the password that opened \fIFILE\fR.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>\fIFILE\fR を開いたパスワードで出力を保護します。</translation>
    </message>
    <message>
        <source>Protect the outputs with the password on the first line of \fIPATH\fR (&quot;\-&quot;
reads standard input, and on a terminal asks twice without echo). Without
this option or \fB\-\-keep\-password\fR the outputs get no password.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>\fIPATH\fR の 1 行目のパスワードで出力を保護します（&quot;\-&quot; なら標準入力から読み込み、端末ではエコーなしで 2 回尋ねます）。このオプションも \fB\-\-keep\-password\fR も指定しなければ、出力にパスワードは付きません。</translation>
    </message>
    <message>
        <source>Add the PDF files found in \fIFOLDER\fR and the folders below it, in name
order with numbers compared as numbers (Split.2.pdf before Split.10.pdf), at
this place of the list, as the wizard&apos;s Add Folder does; a file
listed already is not added again.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>\fIFOLDER\fR とその下のフォルダーにある PDF ファイルを、名前順（数字は数値として比較するので、Split.2.pdf が Split.10.pdf より先）に一覧のこの位置へ追加します。ウィザードの「フォルダーを追加」と同じです。既に一覧にあるファイルは追加し直しません。</translation>
    </message>
    <message>
        <source>The merged file; Merge.pdf in the current folder by default.</source>
        <translation>結合したファイル。既定は現在のフォルダーの Merge.pdf です。</translation>
    </message>
    <message>
        <source>Put a bookmark named after each file over its pages, as the wizard&apos;s
&quot;Add a bookmark for each file&quot; does; the files&apos; own bookmarks go beneath it.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>ウィザードの「ファイルごとにしおりを追加」と同じく、各ファイルのページの上にそのファイル名のしおりを置きます。ファイル自身のしおりはその下に入ります。</translation>
    </message>
    <message>
        <source>After each file whose chosen pages are odd in number, add a blank page of the
size and rotation of its last chosen page, the last file included, so that
every file starts on an odd page of the output when printed on both sides, as
the wizard&apos;s &quot;Add a blank page after each file with an odd number of pages&quot;
does. The blank pages carry no bookmark and no link.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>選んだページの数が奇数のファイルの後ろ（最後のファイルも含む）に、そのファイルで最後に選んだページと同じサイズと向きの白紙ページを追加します。これにより、両面印刷したときにどのファイルも出力の奇数ページから始まります。ウィザードの「ページ数が奇数のファイルの後ろに白紙ページを追加」と同じです。白紙ページにはしおりもリンクも付きません。</translation>
    </message>
    <message>
        <source>Protect the output with the password on the first line of \fIPATH\fR, as
for split.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>split と同じく、\fIPATH\fR の 1 行目のパスワードで出力を保護します。</translation>
    </message>
    <message>
        <source>split and merge</source>
        <translation>split と merge</translation>
    </message>
    <message>
        <source>The outputs&apos; description. For a split, fields not given keep the source&apos;s
own. A merge writes no description of its own: its output gets one only when
one of these options is given, and then only the fields given (the others
are left empty).</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>出力の文書情報。split では、指定しなかった項目は元のファイルのものを引き継ぎます。merge は独自の文書情報を書き込みません。これらのオプションのいずれかを指定したときだけ出力に文書情報が付き、その場合も指定した項目だけが入ります（ほかの項目は空になります）。</translation>
    </message>
    <message>
        <source>Write no description into the outputs.</source>
        <translation>出力に文書情報を書き込みません。</translation>
    </message>
    <message>
        <source>Replace outputs that exist already. Without it, a run that would replace a
file stops before it writes anything and names the file; a split by size,
which learns its number of outputs only as it runs, counts every output it
could make. No output ever replaces a folder, or the file being split.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>既に存在する出力を置き換えます。このオプションがない場合、ファイルを置き換えることになる実行は、何も書き込まずにそのファイルを示して停止します。サイズによる分割は実行するまで出力の数がわからないため、作成しうるすべての出力を数に入れます。出力がフォルダーや分割中のファイルを置き換えることはありません。</translation>
    </message>
    <message>
        <source>PASSWORDS</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Passwords are never taken as arguments, where the process list would show
them: an option such as \fB\-\-password\fR is refused with a usage error. An
existing output is only ever replaced by a complete new file.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>プロセス一覧に表示されてしまうため、パスワードを引数として受け付けることはありません。\fB\-\-password\fR のようなオプションは使い方の誤りとして拒否されます。既存の出力は、必ず完成した新しいファイルで置き換えられます。</translation>
    </message>
    <message>
        <source>A password is taken exactly as its line holds it: only the line end (&quot;\\n&quot; or
&quot;\\r\\n&quot;) is removed, blanks around it stay. A line is UTF-8 text of at most
127 bytes (the longest password a PDF file takes) without a zero byte;
a file with a line of another kind is refused, naming the line, and so is
an input password file of more than 1 MiB. A password file may be a pipe:
Ctrl+C ends the wait for its writer.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>パスワードは行に書かれたとおりに読み込みます。取り除くのは行末（&quot;\\n&quot; または &quot;\\r\\n&quot;）だけで、前後の空白は残ります。1 行は、ゼロバイトを含まない 127 バイト以内（PDF ファイルに使えるパスワードの最大長）の UTF-8 のテキストです。それ以外の行を含むファイルは、その行を示して拒否されます。1 MiB を超える入力パスワードファイルも拒否されます。パスワードファイルはパイプでもかまいません。Ctrl+C で、書き込む側を待つのをやめられます。</translation>
    </message>
    <message>
        <source>FILE NAMES</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Names are read as UTF-8 text. A name that is not (Latin-1 bytes from an old
archive, say) would change on its way through the program and name another
file, so it is refused: given as an argument, with a usage error; met by
\fB\-\-folder\fR, with a failure before anything is written. Either way the
name is shown with each byte that does not decode written as \\xNN.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>名前は UTF-8 のテキストとして読み込みます。そうでない名前（たとえば古いアーカイブにある Latin-1 のバイト列）はプログラム内で変わってしまい別のファイルを指すことになるため、拒否されます。引数として指定された場合は使い方の誤りとして、\fB\-\-folder\fR で見つかった場合は何かを書き込む前の失敗として扱います。いずれの場合も、デコードできない各バイトを \\xNN と書いて名前を表示します。</translation>
    </message>
    <message>
        <source>INTERRUPTING</source>
        <translation>中断</translation>
    </message>
    <message>
        <source>Ctrl+C (or SIGTERM) stops a run as the wizard&apos;s Stop does: it ends after the
step in progress, and the outputs finished so far stay. A merge stopped
before its output is being written writes none; one stopped while the output
is written finishes it whole. A second Ctrl+C ends the program at once: the file being
written is removed. Either way nothing half\-written is left, and the exit
status is 130 (143 for SIGTERM).</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Ctrl+C（または SIGTERM）は、ウィザードの「中止」と同じように実行を停止します。実行中の手順が終わったところで終了し、それまでに完成した出力は残ります。出力の書き込みを始める前に停止した結合は何も書き込まず、出力の書き込み中に停止した結合は出力を最後まで書き上げます。2 回目の Ctrl+C ではプログラムがすぐに終了し、書き込み中のファイルは削除されます。いずれの場合も書きかけのファイルは残らず、終了ステータスは 130（SIGTERM では 143）です。</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>The files written are listed on standard output, one per line. When
standard error is a terminal, it shows a progress bar with the pages done
and the file being written. Every failure is one line on standard error,
naming the file and the reason.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>書き込んだファイルを標準出力に 1 行に 1 つずつ表示します。標準エラー出力が端末の場合は、処理済みのページと書き込み中のファイルを示す進行状況バーを表示します。失敗はそれぞれ標準エラー出力の 1 行で、ファイルと理由を示します。</translation>
    </message>
    <message>
        <source>EXIT STATUS</source>
        <translation>終了ステータス</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>完了。</translation>
    </message>
    <message>
        <source>The work failed: an input could not be read, an output exists already, or
the page engine could not write an output.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>処理に失敗しました。入力を読み込めなかった、出力が既に存在する、またはページエンジンが出力を書き込めなかった場合です。</translation>
    </message>
    <message>
        <source>The command line, or a value on it, is refused: the same checks as the
wizard&apos;s fields, such as a page number beyond the last page.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>コマンドライン、またはその中の値が拒否されました。ウィザードの入力欄と同じ検査（最後のページを超えるページ番号など）が行われます。</translation>
    </message>
    <message>
        <source>Stopped by Ctrl+C.</source>
        <translation>Ctrl+C で停止しました。</translation>
    </message>
    <message>
        <source>EXAMPLES</source>
        <translation>例</translation>
    </message>
    <message>
        <source>SEE ALSO</source>
        <translation>関連項目</translation>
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
    <message>
        <source>S&amp;top</source>
        <translation>中止(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Select File(s)</source>
        <translation>ファイルを選択(&amp;S)</translation>
    </message>
    <message>
        <source>Add PDF file(s) to merge</source>
        <translation>結合する PDF ファイルを追加</translation>
    </message>
    <message>
        <source>&amp;Add Folder</source>
        <translation>フォルダーを追加(&amp;A)</translation>
    </message>
    <message>
        <source>Search PDF file(s) in selected folder</source>
        <translation>選択したフォルダー内の PDF ファイルを検索</translation>
    </message>
    <message>
        <source>&amp;Remove File</source>
        <translation>ファイルを削除(&amp;R)</translation>
    </message>
    <message>
        <source>Remove selected PDF file(s) from the list</source>
        <translation>選択した PDF ファイルを一覧から削除</translation>
    </message>
    <message>
        <source>R&amp;emove All</source>
        <translation>すべて削除(&amp;E)</translation>
    </message>
    <message>
        <source>Remove all PDF files from the list</source>
        <translation>すべての PDF ファイルを一覧から削除</translation>
    </message>
    <message>
        <source>&amp;Page Range Setting</source>
        <translation>ページ範囲の設定(&amp;P)</translation>
    </message>
    <message>
        <source>Click Page Range setting to select page range for the selected PDF file.</source>
        <translation>「ページ範囲の設定」をクリックすると、選択した PDF ファイルのページ範囲を選べます。</translation>
    </message>
    <message>
        <source>&amp;UP</source>
        <translation>上へ移動(&amp;U)</translation>
    </message>
    <message>
        <source>Click Up to move selected PDF file one position upwards in the list.</source>
        <translation>「上へ移動」をクリックすると、選択した PDF ファイルを一覧で 1 つ上に移動します。</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>下へ移動(&amp;D)</translation>
    </message>
    <message>
        <source>Click Down to move selected PDF file one position onwards in the list.</source>
        <translation>「下へ移動」をクリックすると、選択した PDF ファイルを一覧で 1 つ下に移動します。</translation>
    </message>
    <message>
        <source>Move &amp;First</source>
        <translation>先頭へ移動(&amp;F)</translation>
    </message>
    <message>
        <source>Click Move First to move selected PDF file to first position in the list.</source>
        <translation>「先頭へ移動」をクリックすると、選択した PDF ファイルを一覧の先頭に移動します。</translation>
    </message>
    <message>
        <source>Move &amp;Last</source>
        <translation>末尾へ移動(&amp;L)</translation>
    </message>
    <message>
        <source>Click Move Last to move selected PDF file to last position in the list.</source>
        <translation>「末尾へ移動」をクリックすると、選択した PDF ファイルを一覧の末尾に移動します。</translation>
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
        <source>Add page range in the list</source>
        <translation>ページ範囲を一覧に追加</translation>
    </message>
    <message>
        <source>Remove page range from the list</source>
        <translation>ページ範囲を一覧から削除</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Invert pages selection in the list</source>
        <translation>一覧のページの選択を反転</translation>
    </message>
    <message>
        <source>DeSelect pages in the list</source>
        <translation>一覧のページの選択を解除</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>A&amp;ll Pages</source>
        <translation>すべてのページ(&amp;L)</translation>
    </message>
    <message>
        <source>Select &amp;Even Pages</source>
        <translation>偶数ページを選択(&amp;E)</translation>
    </message>
    <message>
        <source>Select O&amp;dd Pages</source>
        <translation>奇数ページを選択(&amp;D)</translation>
    </message>
    <message>
        <source>Appl&amp;y this setting to all PDF file(s)</source>
        <translation>この設定をすべての PDF ファイルに適用(&amp;Y)</translation>
    </message>
    <message>
        <source>Select Page &amp;Range</source>
        <translation>ページ範囲を選択(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>開始(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>終了(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>追加(&amp;A)</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>削除(&amp;M)</translation>
    </message>
    <message>
        <source>Select &amp;PDF File Pages</source>
        <translation>PDF ファイルのページを選択(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Invert Selection</source>
        <translation>選択を反転(&amp;I)</translation>
    </message>
    <message>
        <source>De&amp;select All</source>
        <translation>すべて選択解除(&amp;S)</translation>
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
        <source>So that every file starts on a right-hand page when printed on both sides</source>
        <translation>両面印刷したときに、各ファイルが右側のページから始まるようにします</translation>
    </message>
    <message>
        <source>Merging of PDF files have not done successfully.</source>
        <translation>PDF ファイルを結合できませんでした。</translation>
    </message>
    <message>
        <source>Add a blank &amp;page after each file with an odd number of pages</source>
        <translation>ページ数が奇数のファイルの後ろに白紙ページを追加(&amp;P)</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Velumarc</source>
        <extracomment>The program&apos;s name: keep it unless the language writes it in its own script.</extracomment>
        <translation>Velumarc</translation>
    </message>
    <message>
        <source>Split one PDF file into several, or merge several into one</source>
        <translation>1 つの PDF ファイルを複数に分割、または複数を 1 つに結合</translation>
    </message>
    <message>
        <source>Velumarc is a wizard that splits a PDF file into smaller files and merges several PDF files into one.</source>
        <translation>Velumarc は、PDF ファイルを小さなファイルに分割したり、複数の PDF ファイルを 1 つに結合したりするウィザードです。</translation>
    </message>
    <message>
        <source>Split by a number of pages per file, by file size, by page ranges, or keep the even or odd pages</source>
        <translation>ファイルごとのページ数、ファイルサイズ、ページ範囲で分割したり、偶数ページや奇数ページだけを残したりできます</translation>
    </message>
    <message>
        <source>Merge files in any order, choosing all, even, odd, ranges or single pages of each</source>
        <translation>ファイルを任意の順序で結合でき、ファイルごとにすべてのページ、偶数ページ、奇数ページ、範囲、個別のページを選べます</translation>
    </message>
    <message>
        <source>Opens password-protected files and can protect the output with a password</source>
        <translation>パスワードで保護されたファイルを開けるほか、出力をパスワードで保護できます</translation>
    </message>
    <message>
        <source>Sets the title, author, subject and keywords of the output</source>
        <translation>出力のタイトル、作成者、サブタイトル、キーワードを設定できます</translation>
    </message>
    <message>
        <source>Choosing between splitting and merging</source>
        <translation>分割するか結合するかを選ぶ</translation>
    </message>
    <message>
        <source>Splitting a manual at its bookmarks</source>
        <translation>マニュアルをしおりの位置で分割する</translation>
    </message>
    <message>
        <source>A split run in progress</source>
        <translation>実行中の分割</translation>
    </message>
    <message>
        <source>Files to merge with their page choices</source>
        <translation>結合するファイルと、それぞれで選んだページ</translation>
    </message>
    <message>
        <source>Picking the pages of a file by their pictures</source>
        <translation>ページの画像を見てファイルのページを選ぶ</translation>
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
    <message>
        <source>The temporary folder %1 cannot be created.</source>
        <translation>一時フォルダー %1 を作成できません。</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used safely: it is not a private folder of the current user. Please remove it and try again.</source>
        <translation>一時フォルダー %1 は現在のユーザー専用のフォルダーではないため、安全に使用できません。このフォルダーを削除してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be made private.</source>
        <translation>一時フォルダー %1 を現在のユーザー専用にできません。</translation>
    </message>
    <message>
        <source>No temporary folder can be created in %1.</source>
        <translation>%1 に一時フォルダーを作成できません。</translation>
    </message>
    <message>
        <source>the name is not UTF-8 text, and it would change on its way through the program, naming another file; rename it (for example with convmv) and try again</source>
        <translation>名前が UTF-8 のテキストではないため、プログラム内で変わってしまい、別のファイルを指すことになります。名前を変更して（convmv などを使用）、もう一度お試しください</translation>
    </message>
</context>
<context>
    <name>SizeTexts</name>
    <message>
        <source>%1(Bytes)</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>%1(KB)</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1(MB)</source>
        <translation>%1 MB</translation>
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
    <message>
        <source>Split PDF file by boo&amp;kmarks</source>
        <translation>しおりで PDF ファイルを分割(&amp;K)</translation>
    </message>
</context>
<context>
    <name>SplitResultDialog</name>
    <message>
        <source>PDF Splitting process is completed successfully.</source>
        <translation>PDF の分割が正常に完了しました。</translation>
    </message>
    <message>
        <source>PDF Splitting process is completed, but these output PDF files could not be written: %1.</source>
        <translation>PDF の分割は完了しましたが、次の出力 PDF ファイルを書き込めませんでした: %1。</translation>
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
    <message numerus="yes">
        <source>PDF Splitting process is completed, but these output PDF files could not be written: %1 and %n more.</source>
        <translation>
            <numerusform>PDF の分割は完了しましたが、次の出力 PDF ファイルを書き込めませんでした: %1、ほか %n 個。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>PDF Splitting process is stopped: %1 of %n output PDF files were written.</source>
        <translation>
            <numerusform>PDF の分割を中止しました: %n 個中 %1 個の出力 PDF ファイルを書き込みました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>PDF Splitting process is stopped: %n output PDF files were written.</source>
        <translation>
            <numerusform>PDF の分割を中止しました: %n 個の出力 PDF ファイルを書き込みました。</numerusform>
        </translation>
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
    <message>
        <source>Apply &amp;new Password in the output PDF file(s)</source>
        <translation>出力 PDF ファイルに新しいパスワードを設定(&amp;N)</translation>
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
    <message>
        <source>Page range format is invalid,see help for more details.</source>
        <translation>ページ範囲の形式が正しくありません。詳しくはヘルプを参照してください。</translation>
    </message>
    <message>
        <source>Page range format is invalid,page number cannot be less than one.</source>
        <translation>ページ範囲の形式が正しくありません。1 より小さいページ番号は指定できません。</translation>
    </message>
    <message>
        <source>Page range format is invalid,page number cannot be greater than total pages of the PDF file.</source>
        <translation>ページ範囲の形式が正しくありません。PDF ファイルの総ページ数より大きいページ番号は指定できません。</translation>
    </message>
    <message>
        <source>Please select valid PDF file to continue the split process.</source>
        <translation>分割を続行するには、有効な PDF ファイルを選択してください。</translation>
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
    <message>
        <source>Click next to continue the application</source>
        <translation>続行するには「次へ」をクリックしてください</translation>
    </message>
</context>
</TS>
