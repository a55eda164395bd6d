<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Web site:</source>
        <translation>网站：</translation>
    </message>
    <message>
        <source>Support:</source>
        <translation>技术支持：</translation>
    </message>
    <message>
        <source>Sales:</source>
        <translation>销售：</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>%1  v%2.%3</source>
        <extracomment>%1 is the program&apos;s name, %2.%3 its version (2.0).</extracomment>
        <translation>%1  版本 %2.%3</translation>
    </message>
    <message>
        <source>The help document is in English.</source>
        <translation>帮助文档仅提供英文版。</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Another instance of application is already running</source>
        <translation>本应用程序已在运行。</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>Split and merge PDF files</source>
        <translation>拆分与合并 PDF 文件</translation>
    </message>
</context>
<context>
    <name>BusyAnimation</name>
    <message>
        <source>Working</source>
        <translation>正在处理</translation>
    </message>
</context>
<context>
    <name>CliCommandLine</name>
    <message>
        <source>an option name is missing before &quot;=&quot;</source>
        <translation>&quot;=&quot; 前缺少选项名</translation>
    </message>
    <message>
        <source>split takes one PDF file; a second one was given</source>
        <translation>split 只接受一个 PDF 文件，但指定了第二个</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>%1 needs a name; an empty one names nothing</source>
        <translation>%1 需要一个名称；空名称不指代任何内容</translation>
    </message>
    <message>
        <source>%1 was given twice</source>
        <translation>%1 被指定了两次</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 不接受值</translation>
    </message>
    <message>
        <source>choose one way to split: --pages, --size, --ranges, --bookmarks, --even or --odd</source>
        <translation>请只选择一种拆分方式：--pages、--size、--ranges、--bookmarks、--even 或 --odd</translation>
    </message>
    <message>
        <source>%1: passwords are never taken as arguments (they would show in the process list); give --password-file PATH for the output&apos;s password, --input-password-file PATH for protected inputs (PATH - reads standard input)</source>
        <translation>%1：密码绝不通过参数传递（否则会显示在进程列表中）；请用 --password-file PATH 指定输出的密码，用 --input-password-file PATH 指定受保护输入文件的密码（PATH 为 - 时从标准输入读取）</translation>
    </message>
    <message>
        <source>%1 is no option of %2</source>
        <translation>%1 不是 %2 的选项</translation>
    </message>
    <message>
        <source>info needs at least one PDF file</source>
        <translation>info 至少需要一个 PDF 文件</translation>
    </message>
    <message>
        <source>split needs the PDF file to split</source>
        <translation>split 需要指定要拆分的 PDF 文件</translation>
    </message>
    <message>
        <source>choose how to split: --pages N, --size KB, --ranges TEXT, --bookmarks LEVEL, --even or --odd</source>
        <translation>请选择拆分方式：--pages N、--size KB、--ranges TEXT、--bookmarks LEVEL、--even 或 --odd</translation>
    </message>
    <message>
        <source>--name takes a file name, not a path: it holds no &quot;/&quot; (give the folder with -o)</source>
        <translation>--name 接受的是文件名而不是路径：其中不能含有 &quot;/&quot;（请用 -o 指定文件夹）</translation>
    </message>
    <message>
        <source>--keep-password and --password-file cannot be given together</source>
        <translation>不能同时指定 --keep-password 和 --password-file</translation>
    </message>
    <message>
        <source>merge needs the PDF files to merge</source>
        <translation>merge 需要指定要合并的 PDF 文件</translation>
    </message>
    <message>
        <source>--no-description leaves no room for --title, --author, --subject or --keywords</source>
        <translation>指定了 --no-description 就不能再指定 --title、--author、--subject 或 --keywords</translation>
    </message>
    <message>
        <source>--password-file and --input-password-file cannot both read standard input</source>
        <translation>--password-file 和 --input-password-file 不能同时读取标准输入</translation>
    </message>
    <message>
        <source>--pages takes a whole number of pages, in digits only</source>
        <translation>--pages 接受整数页数，只能用数字书写</translation>
    </message>
    <message>
        <source>--size takes a size in KB, in digits with at most one decimal point (&quot;250&quot;, &quot;1.5&quot;)</source>
        <translation>--size 接受以 KB 为单位的大小，用数字书写，最多一个小数点（&quot;250&quot;、&quot;1.5&quot;）</translation>
    </message>
    <message>
        <source>--ranges takes groups of pages, each ending in &apos;;&apos;: pages joined by &apos;,&apos; and spans FIRST-LAST, in digits (&quot;1-3;5,7;&quot;); every group names a page</source>
        <translation>--ranges 接受若干页面组，每组以 &apos;;&apos; 结尾：页码之间用 &apos;,&apos; 连接，范围写作 FIRST-LAST，均用数字书写（&quot;1-3;5,7;&quot;）；每个组都必须指定页面</translation>
    </message>
    <message>
        <source>--bookmarks takes a level of the outline, in digits only</source>
        <translation>--bookmarks 接受书签大纲的级别，只能用数字书写</translation>
    </message>
    <message>
        <source>a command is needed: info, split or merge</source>
        <translation>需要一个命令：info、split 或 merge</translation>
    </message>
    <message>
        <source>there is no command of that name; the commands are info, split and merge</source>
        <translation>没有该名称的命令；可用的命令为 info、split 和 merge</translation>
    </message>
    <message>
        <source>a command comes first: info, split or merge</source>
        <translation>命令必须放在最前面：info、split 或 merge</translation>
    </message>
</context>
<context>
    <name>CliConsole</name>
    <message>
        <source>%1 (see %2)</source>
        <translation>%1（参见 %2）</translation>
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
                      受保护输入文件的密码，每行一个，每个都会在每个需要密码的输
                      入文件上尝试（- 表示从标准输入读取）；没有此选项时会在终端
                      上询问密码，没有终端则运行停止
  -q, --quiet         不显示进度，也不列出写入的文件
  -v, --verbose       在标准错误上逐步说明正在进行的操作
  -h, --help          显示此帮助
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
                      输出的文档信息；未指定的字段
                      %1
  --no-description    不向输出写入文档信息
  --overwrite         替换已存在的输出；没有此选项时，如果某个输出已存在，运行会
                      在写入任何内容之前停止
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
        <translation>用法：velumarc-cli info [选项] FILE...

显示每个 PDF 文件的页数、大小、加密状态、标题、作者、主题和关键词。损坏的文件通
过页面引擎修复的副本读取，并会注明这一点。

选项：
  --json              输出一个 JSON 数组，每个文件对应一个对象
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
        <translation>用法：velumarc-cli split FILE (--pages N | --size KB | --ranges TEXT |
                               --bookmarks LEVEL | --even | --odd)
                               [选项]

与向导的拆分相同，将一个 PDF 文件拆分为多个。

拆分方式（选择其一）：
  --pages N           每个输出 N 页，最后一个输出包含剩余的页面（N 用数字书写）
  --size KB           每个输出约 KB 千字节（用数字书写，最多一个小数点）
  --ranges TEXT       TEXT 中的每个组生成一个输出：组以 &apos;;&apos; 结尾，组内的页码用
                      &apos;,&apos; 连接，范围写作 FIRST-LAST（&quot;4;8;&quot;：两个输出，分别为第
                      4 页和第 8 页；&quot;1-3;5,7;&quot;：第 1 至 3 页，然后是第 5 页和第
                      7 页）
  --bookmarks LEVEL   在 LEVEL 级或更高级别的书签所指向的每一页开始一个新的输出
                      （1 为顶层）；第一个这样的页面之前的页面单独组成一个输出；
                      每个输出以其书签命名：Split.0.pdf、Split.1 简介.pdf、...
  --even, --odd       一个包含偶数页或奇数页的输出

选项：
  -o, --output-folder FOLDER
                      输出的位置（默认：当前文件夹）
  --name NAME         输出名称，不能含有 &quot;/&quot;（默认：Split.pdf）；编号输出的名称
                      为去掉 &quot;.pdf&quot; 的 NAME、一个点、从 0 开始的序号和 &quot;.pdf&quot;：
                      Split.0.pdf、Split.1.pdf、...
  --keep-password     用打开 FILE 的密码保护输出
  --password-file PATH
                      用 PATH 第一行的密码（完全按原样）保护输出（- 表示从标准输
                      入读取）；如果两个选项都没有，输出将没有密码
</translation>
    </message>
    <message>
        <source>the source&apos;s own</source>
        <translation>保留源文件自身的值</translation>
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
        <translation>用法：velumarc-cli merge [选项] ITEM...

与向导的合并相同，按指定顺序将多个 PDF 文件合并为一个。ITEM 为 FILE，或表示其部
分页面的 FILE:CHOICE：
  FILE:even, FILE:odd
                      偶数页或奇数页
  FILE:1-3;7-9;       页面范围，每个以 &apos;;&apos; 结尾（范围可以倒序）
  FILE:2,4,5,         单个页面，每个以 &apos;,&apos; 结尾
在 shell 中，含有 &apos;;&apos; 的 ITEM 需要加引号。指定两次的 FILE 会被合并两次。

选项：
  --folder FOLDER     将在 FOLDER 及其下级文件夹中找到的 PDF 文件按名称顺序（数
                      字按数值比较，Split.2.pdf 排在 Split.10.pdf 之前）添加到列
                      表的此位置（已在列表中的文件不会再次添加）
  -o, --output FILE   合并后的文件（默认：当前文件夹中的 Merge.pdf）
  --bookmarks         为每个文件的页面添加一个以该文件命名的书签；文件自身的书签
                      位于其下
  --blank-after-odd   在所选页数为奇数的每个文件之后添加一张空白页，大小和旋转方
                      向与其最后一页相同，使每个文件都从奇数页开始
  --password-file PATH
                      用 PATH 第一行的密码（完全按原样）保护输出（- 表示从标准输
                      入读取）
</translation>
    </message>
    <message>
        <source>nothing: the merge writes no description of
                      its own unless one of these is given</source>
        <translation>留空：除非指定了其中某个选项，合并不会写入自己的文档信息</translation>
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
        <translation>用法：velumarc-cli COMMAND [选项] ...

在命令行中拆分和合并 PDF 文件，规则与 Velumarc 向导相同。

命令：
  info FILE...        PDF 文件的页数、大小、加密状态和文档信息
  split FILE MODE     将一个 PDF 文件拆分为多个：按页数、按大小、按页面范围、按
                      书签，或拆分出偶数页或奇数页
  merge ITEM...       合并 PDF 文件，每个文件使用为其选择的页面

运行 &apos;velumarc-cli COMMAND --help&apos; 查看某个命令的选项。

选项：
  --version           显示版本
  -h, --help          显示此帮助

密码绝不通过参数传递：请参见 --password-file 和 --input-password-file。Ctrl+C 会
在当前步骤完成后停止运行；再按一次 Ctrl+C 会立即停止，不会留下未完成的文件。

退出状态：0 完成，1 工作失败，2 命令行有误，130 被 Ctrl+C 停止。
</translation>
    </message>
</context>
<context>
    <name>CliInfo</name>
    <message>
        <source>encrypted, opens without a password</source>
        <translation>已加密，无需密码即可打开</translation>
    </message>
    <message>
        <source>protected by a user password</source>
        <translation>受用户密码保护</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>页数</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>作者</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>关键词</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>修复</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1：</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1（%2 字节）</translation>
    </message>
    <message>
        <source>yes: the file is damaged, and was read through the copy the page engine repaired</source>
        <translation>是：文件已损坏，已通过页面引擎修复的副本读取</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>正在读取 %1</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>正在读取 %1</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No encryption.</extracomment>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>CliInterrupt</name>
    <message>
        <source>stopping after the step in progress (press Ctrl+C again to stop at once)</source>
        <translation>将在当前步骤完成后停止（再按一次 Ctrl+C 可立即停止）</translation>
    </message>
    <message>
        <source>stopped at once; the unfinished output was removed</source>
        <translation>已立即停止；未完成的输出已删除</translation>
    </message>
</context>
<context>
    <name>CliMain</name>
    <message>
        <source>%1: this argument is not UTF-8 text; as a name it would change on its way through the program and name another file, or none (rename the file, for example with convmv)</source>
        <translation>%1：此参数不是 UTF-8 文本；作为名称，它在程序中传递时会发生变化，从而指向另一个文件或不指向任何文件（请重命名该文件，例如使用 convmv）</translation>
    </message>
    <message>
        <source>%1: the current folder&apos;s name is not UTF-8 text, so names in it would change on their way through the program; give whole paths, or run from another folder</source>
        <translation>%1：当前文件夹的名称不是 UTF-8 文本，其中的名称在程序中传递时会发生变化；请给出完整路径，或在其他文件夹中运行</translation>
    </message>
</context>
<context>
    <name>CliMerge</name>
    <message>
        <source>Reading</source>
        <translation>正在读取</translation>
    </message>
    <message>
        <source>Reading file %1: %2</source>
        <translation>正在读取第 %1 个文件：%2</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>正在读取 %1</translation>
    </message>
    <message>
        <source>%1 (pages &quot;%2&quot;)</source>
        <translation>%1（页面 &quot;%2&quot;）</translation>
    </message>
    <message>
        <source>no folder of that name to search</source>
        <translation>没有该名称的文件夹可供搜索</translation>
    </message>
    <message>
        <source>searching %1</source>
        <translation>正在搜索 %1</translation>
    </message>
    <message>
        <source>the output exists already; nothing was written (give --overwrite to replace it)</source>
        <translation>输出已存在；未写入任何内容（如需替换，请指定 --overwrite）</translation>
    </message>
    <message>
        <source>the pages chosen take none of the file&apos;s pages (for example, the even pages of a one-page file)</source>
        <translation>所选页面不包含该文件的任何一页（例如，只有一页的文件的偶数页）</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>正在合并</translation>
    </message>
    <message numerus="yes">
        <source>Merging %n files</source>
        <translation>
            <numerusform>正在合并 %n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>stopped: %1 was not written</source>
        <translation>已停止：未写入 %1</translation>
    </message>
</context>
<context>
    <name>CliPassword</name>
    <message>
        <source>stopped while waiting for it</source>
        <translation>等待期间已停止</translation>
    </message>
    <message>
        <source>it holds more than %1 bytes; a password file holds one password a line, each of at most %2 bytes</source>
        <translation>其内容超过 %1 字节；密码文件每行一个密码，每个最多 %2 字节</translation>
    </message>
    <message>
        <source>its first line</source>
        <translation>其第一行</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>%1 is longer than %2 bytes, the longest password a PDF file takes</source>
        <translation>%1 超过了 %2 字节，即 PDF 文件可接受的最长密码</translation>
    </message>
    <message>
        <source>%1 holds a zero byte, which no password can carry</source>
        <translation>%1 含有零字节，而密码不能包含零字节</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text; passwords are read as UTF-8</source>
        <translation>%1 不是 UTF-8 文本；密码按 UTF-8 读取</translation>
    </message>
    <message>
        <source>what was typed is not UTF-8 text, or holds a zero byte, and cannot be taken as a password</source>
        <translation>输入的内容不是 UTF-8 文本或含有零字节，不能用作密码</translation>
    </message>
    <message>
        <source>the password file cannot be read: %1</source>
        <translation>无法读取密码文件：%1</translation>
    </message>
    <message>
        <source>New password for the output: </source>
        <translation>输出文件的新密码：</translation>
    </message>
    <message>
        <source>The new password once more: </source>
        <translation>再次输入新密码：</translation>
    </message>
    <message>
        <source>no password was typed for the output</source>
        <translation>未输入输出文件的密码</translation>
    </message>
    <message>
        <source>the two passwords typed differ</source>
        <translation>两次输入的密码不一致</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>标准输入</translation>
    </message>
    <message>
        <source>%1: opened with a password given before</source>
        <translation>%1：已用之前提供的密码打开</translation>
    </message>
    <message>
        <source>Password for %1: </source>
        <translation>%1 的密码：</translation>
    </message>
    <message>
        <source>that password does not open the file</source>
        <translation>该密码无法打开此文件</translation>
    </message>
    <message>
        <source>the password could not be tried on the file</source>
        <translation>无法在该文件上尝试密码</translation>
    </message>
    <message>
        <source>stopped while trying its passwords</source>
        <translation>尝试其密码期间已停止</translation>
    </message>
    <message>
        <source>none of the passwords in %1 opens it</source>
        <translation>%1 中的密码都无法打开它</translation>
    </message>
    <message>
        <source>the file needs a password; give it with --input-password-file PATH (no terminal to ask on)</source>
        <translation>此文件需要密码；请用 --input-password-file PATH 提供（没有可用于询问的终端）</translation>
    </message>
    <message>
        <source>stopped while asking for its password</source>
        <translation>询问其密码期间已停止</translation>
    </message>
    <message>
        <source>the file needs a password; none was given that opens it</source>
        <translation>此文件需要密码，但未提供能打开它的密码</translation>
    </message>
</context>
<context>
    <name>CliRun</name>
    <message>
        <source>writing %1</source>
        <translation>正在写入 %1</translation>
    </message>
    <message numerus="yes">
        <source>joining %n files</source>
        <translation>
            <numerusform>正在连接 %n 个文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: joining %n files</source>
        <translation>
            <numerusform>%1：正在连接 %n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>pages</source>
        <translation>页</translation>
    </message>
    <message>
        <source>%1: writing %2</source>
        <translation>%1：正在写入 %2</translation>
    </message>
</context>
<context>
    <name>CliShell</name>
    <message>
        <source>the file cannot be opened</source>
        <translation>无法打开该文件</translation>
    </message>
</context>
<context>
    <name>CliSplit</name>
    <message>
        <source>the file carries encryption, and no unprotected copy of it could be made to split</source>
        <translation>该文件已加密，且无法为拆分制作未受保护的副本</translation>
    </message>
    <message numerus="yes">
        <source> (and %n more such)</source>
        <translation>
            <numerusform>（另有 %n 个同类情况）</numerusform>
        </translation>
    </message>
    <message>
        <source>an output of this split exists already%1; nothing was written (give --overwrite to replace)</source>
        <translation>此次拆分的输出已存在%1；未写入任何内容（如需替换，请指定 --overwrite）</translation>
    </message>
    <message numerus="yes">
        <source> (and %n more outputs this split may write)</source>
        <translation>
            <numerusform>（此次拆分可能写入的输出另有 %n 个）</numerusform>
        </translation>
    </message>
    <message>
        <source>not written: the page engine wrote nothing</source>
        <translation>未写入：页面引擎未写入任何内容</translation>
    </message>
    <message>
        <source>not written: %1</source>
        <translation>未写入：%1</translation>
    </message>
    <message>
        <source>appeared during the split and was not replaced</source>
        <translation>在拆分过程中出现，未被替换</translation>
    </message>
    <message numerus="yes">
        <source>stopped: %n output(s) written</source>
        <translation>
            <numerusform>已停止：已写入 %n 个输出</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n output(s) written</source>
        <translation>
            <numerusform>已写入 %n 个输出</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>正在读取 %1</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>正在读取 %1</translation>
    </message>
    <message>
        <source>%1: %2 pages, %3</source>
        <translation>%1：%2 页，%3</translation>
    </message>
    <message>
        <source>Splitting</source>
        <translation>正在拆分</translation>
    </message>
</context>
<context>
    <name>DescriptionFields</name>
    <message>
        <source>PDF File &amp;Description</source>
        <translation>PDF 文件的文档信息(&amp;D)</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <translation>标题(&amp;I)：</translation>
    </message>
    <message>
        <source>Autho&amp;r:</source>
        <translation>作者(&amp;R)：</translation>
    </message>
    <message>
        <source>Sub&amp;ject:</source>
        <translation>主题(&amp;J)：</translation>
    </message>
    <message>
        <source>Ke&amp;ywords:</source>
        <translation>关键词(&amp;Y)：</translation>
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
        <translation>PDF 拆分与合并工具</translation>
    </message>
    <message>
        <source>Split one PDF file into several, or merge several PDF files into one</source>
        <translation>将一个 PDF 文件拆分为多个，或将多个 PDF 文件合并为一个</translation>
    </message>
    <message>
        <source>PDF;split;merge;pages;join;</source>
        <extracomment>Search words separated by semicolons, ending in one; English words may stay among them.</extracomment>
        <translation>PDF;拆分;合并;页面;连接;split;merge;</translation>
    </message>
</context>
<context>
    <name>FramelessDialog</name>
    <message>
        <source>Minimize the application</source>
        <translation>最小化应用程序</translation>
    </message>
    <message>
        <source>Close the application</source>
        <translation>关闭应用程序</translation>
    </message>
    <message>
        <source>Restore the application</source>
        <translation>还原应用程序</translation>
    </message>
    <message>
        <source>Maximize the application</source>
        <translation>最大化应用程序</translation>
    </message>
</context>
<context>
    <name>InspectTexts</name>
    <message>
        <source>Selected PDF file is not found</source>
        <translation>找不到所选的 PDF 文件</translation>
    </message>
    <message>
        <source>Selected file is not PDF file</source>
        <translation>所选文件不是 PDF 文件</translation>
    </message>
    <message>
        <source>Selected PDF file format is not supported by the software.</source>
        <translation>本软件不支持所选 PDF 文件的格式。</translation>
    </message>
    <message>
        <source>Selected PDF file has no pages.</source>
        <translation>所选 PDF 文件没有页面。</translation>
    </message>
    <message>
        <source>Please enter the password.</source>
        <translation>请输入密码。</translation>
    </message>
    <message>
        <source>Please enter valid password.</source>
        <translation>请输入正确的密码。</translation>
    </message>
</context>
<context>
    <name>ManPage</name>
    <message>
        <source>NAME</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>split one PDF file into several, or merge several into one</source>
        <translation>将一个 PDF 文件拆分为多个，或将多个合并为一个</translation>
    </message>
    <message>
        <source>SYNOPSIS</source>
        <translation>概述</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>.B velumarc
is a desktop wizard. Its start page offers to split one PDF file (by a number
of pages per output, by size, by page ranges, or into the even or odd pages)
or to merge several PDF files, each with the pages chosen for it.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>.B velumarc
是一个桌面向导。它的起始页提供两种操作：拆分一个 PDF 文件（按每个输出的页数、按大小、按页面范围，或拆分出偶数页或奇数页），或合并多个 PDF 文件（每个文件使用为其选择的页面）。</translation>
    </message>
    <message>
        <source>Given one PDF file, it opens the split path with that file. Given several, it
opens the merge list with the files added in the order given.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>如果指定一个 PDF 文件，它会用该文件打开拆分流程；如果指定多个，它会打开合并列表，并按指定的顺序添加这些文件。</translation>
    </message>
    <message>
        <source>Only one copy runs at a time.</source>
        <translation>同一时间只能运行一个实例。</translation>
    </message>
    <message>
        <source>FILES</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>The help document shown by the Help menu.</source>
        <translation>“帮助”菜单显示的帮助文档。</translation>
    </message>
    <message>
        <source>split and merge PDF files from a shell</source>
        <translation>在命令行中拆分和合并 PDF 文件</translation>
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
在命令行中完成
.BR velumarc (1)
向导所做的工作：将一个 PDF 文件拆分为多个，或将多个合并为一个，检查、消息、输出名称和输出文件都与向导相同。它不需要显示器，可以与向导以及它自身的其他副本同时运行。</translation>
    </message>
    <message>
        <source>COMMANDS</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Shows the page count, the size, the encryption state, and the Title, Author,
Subject and Keywords of each file. A damaged file is read through the copy
the page engine repairs, and says so.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>显示每个文件的页数、大小、加密状态以及标题（Title）、作者（Author）、主题（Subject）和关键词（Keywords）。损坏的文件通过页面引擎修复的副本读取，并会注明这一点。</translation>
    </message>
    <message>
        <source>Splits \fIFILE\fR in one of six ways:</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>以下列六种方式之一拆分 \fIFILE\fR：</translation>
    </message>
    <message>
        <source>outputs of \fIN\fR pages each, the last one with the pages left; \fIN\fR is
written in digits only;</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>每个输出 \fIN\fR 页，最后一个输出包含剩余的页面；\fIN\fR 只能用数字书写；</translation>
    </message>
    <message>
        <source>outputs of about \fIKB\fR kilobytes each: each goes just beyond the size;
\fIKB\fR is written in digits, with at most one decimal point (&quot;1.5&quot;);</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>每个输出约 \fIKB\fR 千字节：每个输出都刚好超过该大小；\fIKB\fR 用数字书写，最多一个小数点（&quot;1.5&quot;）；</translation>
    </message>
    <message>
        <source>one output per group of \fITEXT\fR. A group ends in a semicolon; its pages
are joined by commas; a span is \fIFIRST\fB\-\fILAST\fR and may go down.
&quot;4;8;&quot; makes two outputs, with page 4 and with page 8; &quot;1\-3;5,7;&quot; makes one
with pages 1 to 3 and one with pages 5 and 7. The last semicolon may be left
out, and blanks may stand around the numbers: &quot; 1\-3 ; 5&quot; is &quot;1\-3;5;&quot;. Every group
names a page;</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>\fITEXT\fR 中的每个组生成一个输出。组以分号结尾；组内的页码用逗号连接；范围写作 \fIFIRST\fB\-\fILAST\fR，也可以倒序。&quot;4;8;&quot; 生成两个输出，分别包含第 4 页和第 8 页；&quot;1\-3;5,7;&quot; 生成一个包含第 1 至 3 页的输出和一个包含第 5、7 页的输出。最后的分号可以省略，数字两侧可以有空格：&quot; 1\-3 ; 5&quot; 等同于 &quot;1\-3;5;&quot;。每个组都必须指定页面；</translation>
    </message>
    <message>
        <source>a new output at every page that a bookmark of \fILEVEL\fR or above leads to
(1 is the top level), taken in page order; the pages before the first such
page make an output of their own. Several bookmarks on one page start one
output; bookmarks that lead to no page of the file start none. Each output
keeps its own bookmarks;</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>在 \fILEVEL\fR 级或更高级别（1 为顶层）的书签所指向的每一页开始一个新的输出，按页面顺序排列；第一个这样的页面之前的页面单独组成一个输出。同一页上的多个书签只开始一个输出；不指向文件中任何页面的书签不开始输出。每个输出保留其自身的书签；</translation>
    </message>
    <message>
        <source>one output with the even or the odd pages.</source>
        <translation>一个包含偶数页或奇数页的输出。</translation>
    </message>
    <message>
        <source>Numbered outputs are named after the output name without &quot;.pdf&quot;, a dot, the
index counted from 0 and &quot;.pdf&quot;: Split.0.pdf, Split.1.pdf and so on. The
outputs of a split by bookmarks add a blank and the title of the bookmark that
starts them before &quot;.pdf&quot;, with the characters that a file name on Linux or
Windows cannot hold left out and at most 100 characters kept:
&quot;Split.3 Utilities.pdf&quot;. The even and odd pages go to the output name itself.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>编号输出的名称由去掉 &quot;.pdf&quot; 的输出名、一个点、从 0 开始的序号和 &quot;.pdf&quot; 组成：Split.0.pdf、Split.1.pdf 等。按书签拆分的输出会在 &quot;.pdf&quot; 之前加上一个空格和开始该输出的书签的标题，其中 Linux 或 Windows 文件名不能包含的字符会被去掉，最多保留 100 个字符：&quot;Split.3 实用工具.pdf&quot;。偶数页和奇数页写入以输出名本身命名的文件。</translation>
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
        <translation>按指定顺序将各项合并为一个文件。一项可以是使用全部页面的 \fIFILE\fR，也可以是使用部分页面的 \fIFILE\fB:\fICHOICE\fR：\fBeven\fR、\fBodd\fR、一组各以分号结尾的范围（&quot;1\-3;7\-9;&quot;），或一组各以逗号结尾的页码（&quot;2,4,5,&quot;）；与 split 相同，最后的结尾符可以省略，数字两侧可以有空格。在 shell 中，含有分号的项需要加引号。指定两次的文件会被合并两次。至少需要两个文件。</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Every command</source>
        <translation>所有命令</translation>
    </message>
    <message>
        <source>Passwords for protected input files, one per line; each is tried on every
input that asks for one. \fIPATH\fR &quot;\-&quot; reads standard input. Without it a
password is asked for on the terminal, without echo, when standard input and
standard error are one; otherwise the run stops, naming the file.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>受保护输入文件的密码，每行一个；每个密码都会在每个需要密码的输入文件上尝试。\fIPATH\fR 为 &quot;\-&quot; 时从标准输入读取。如果没有此选项，当标准输入和标准错误为同一终端时，会在终端上以不回显的方式询问密码；否则运行停止，并指出该文件。</translation>
    </message>
    <message>
        <source>No progress, and no list of the files written.</source>
        <translation>不显示进度，也不列出写入的文件。</translation>
    </message>
    <message>
        <source>Say what is done, step by step, on standard error.</source>
        <translation>在标准错误上逐步说明正在进行的操作。</translation>
    </message>
    <message>
        <source>Show the options of the command.</source>
        <translation>显示该命令的选项。</translation>
    </message>
    <message>
        <source>One JSON array with an object for each file: \fBfile\fR, \fBpages\fR,
\fBbytes\fR, \fBsize\fR, \fBencryption\fR (&quot;none&quot;, &quot;owner\-password\-only&quot; or
&quot;user\-password&quot;), \fBtitle\fR, \fBauthor\fR, \fBsubject\fR, \fBkeywords\fR
and \fBrepaired\fR; a file that cannot be read has \fBfile\fR and \fBerror\fR.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>输出一个 JSON 数组，每个文件对应一个对象：\fBfile\fR、\fBpages\fR、\fBbytes\fR、\fBsize\fR、\fBencryption\fR（&quot;none&quot;、&quot;owner\-password\-only&quot; 或 &quot;user\-password&quot;）、\fBtitle\fR、\fBauthor\fR、\fBsubject\fR、\fBkeywords\fR 和 \fBrepaired\fR；无法读取的文件只有 \fBfile\fR 和 \fBerror\fR。</translation>
    </message>
    <message>
        <source>Where the outputs go; the current folder by default.</source>
        <translation>输出的位置；默认为当前文件夹。</translation>
    </message>
    <message>
        <source>The output name, ending in &quot;.pdf&quot;; Split.pdf by default. It is a name, not a
path: it holds no &quot;/&quot; (the folder is given with \fB\-o\fR).</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>以 &quot;.pdf&quot; 结尾的输出名称；默认为 Split.pdf。它是名称而不是路径：不能含有 &quot;/&quot;（文件夹用 \fB\-o\fR 指定）。</translation>
    </message>
    <message>
        <source>Protect the outputs with the password that opened \fIFILE\fR.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>用打开 \fIFILE\fR 的密码保护输出。</translation>
    </message>
    <message>
        <source>Protect the outputs with the password on the first line of \fIPATH\fR (&quot;\-&quot;
reads standard input, and on a terminal asks twice without echo). Without
this option or \fB\-\-keep\-password\fR the outputs get no password.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>用 \fIPATH\fR 第一行的密码保护输出（&quot;\-&quot; 表示从标准输入读取，在终端上会以不回显的方式询问两次）。如果既没有此选项也没有 \fB\-\-keep\-password\fR，输出将没有密码。</translation>
    </message>
    <message>
        <source>Add the PDF files found in \fIFOLDER\fR and the folders below it, in name
order with numbers compared as numbers (Split.2.pdf before Split.10.pdf), at
this place of the list, as the wizard&apos;s Add Folder does; a file
listed already is not added again.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>将在 \fIFOLDER\fR 及其下级文件夹中找到的 PDF 文件按名称顺序（数字按数值比较，Split.2.pdf 排在 Split.10.pdf 之前）添加到列表的此位置，与向导的“添加文件夹”相同；已在列表中的文件不会再次添加。</translation>
    </message>
    <message>
        <source>The merged file; Merge.pdf in the current folder by default.</source>
        <translation>合并后的文件；默认为当前文件夹中的 Merge.pdf。</translation>
    </message>
    <message>
        <source>Put a bookmark named after each file over its pages, as the wizard&apos;s
&quot;Add a bookmark for each file&quot; does; the files&apos; own bookmarks go beneath it.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>与向导的“为每个文件添加书签”相同，为每个文件的页面添加一个以该文件命名的书签；文件自身的书签位于其下。</translation>
    </message>
    <message>
        <source>After each file whose chosen pages are odd in number, add a blank page of the
size and rotation of its last chosen page, the last file included, so that
every file starts on an odd page of the output when printed on both sides, as
the wizard&apos;s &quot;Add a blank page after each file with an odd number of pages&quot;
does. The blank pages carry no bookmark and no link.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>在所选页数为奇数的每个文件之后（包括最后一个文件），添加一张与其最后所选页面大小和旋转方向相同的空白页，使双面打印时每个文件都从输出的奇数页开始，与向导的“在页数为奇数的每个文件后添加空白页”相同。空白页不带书签和链接。</translation>
    </message>
    <message>
        <source>Protect the output with the password on the first line of \fIPATH\fR, as
for split.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>与 split 相同，用 \fIPATH\fR 第一行的密码保护输出。</translation>
    </message>
    <message>
        <source>split and merge</source>
        <translation>split 和 merge</translation>
    </message>
    <message>
        <source>The outputs&apos; description. For a split, fields not given keep the source&apos;s
own. A merge writes no description of its own: its output gets one only when
one of these options is given, and then only the fields given (the others
are left empty).</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>输出的文档信息。拆分时，未指定的字段保留源文件自身的值。合并不会写入自己的文档信息：只有指定了这些选项之一时，其输出才会带有文档信息，且只包含所指定的字段（其他字段留空）。</translation>
    </message>
    <message>
        <source>Write no description into the outputs.</source>
        <translation>不向输出写入文档信息。</translation>
    </message>
    <message>
        <source>Replace outputs that exist already. Without it, a run that would replace a
file stops before it writes anything and names the file; a split by size,
which learns its number of outputs only as it runs, counts every output it
could make. No output ever replaces a folder, or the file being split.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>替换已存在的输出。如果没有此选项，会替换文件的运行将在写入任何内容之前停止并指出该文件；按大小拆分要在运行时才知道输出的数量，因此会把它可能生成的每个输出都计算在内。输出绝不会替换文件夹或正在拆分的文件。</translation>
    </message>
    <message>
        <source>PASSWORDS</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Passwords are never taken as arguments, where the process list would show
them: an option such as \fB\-\-password\fR is refused with a usage error. An
existing output is only ever replaced by a complete new file.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>密码绝不通过参数传递，否则进程列表会显示它们：诸如 \fB\-\-password\fR 的选项会以用法错误被拒绝。已存在的输出只会被完整的新文件替换。</translation>
    </message>
    <message>
        <source>A password is taken exactly as its line holds it: only the line end (&quot;\\n&quot; or
&quot;\\r\\n&quot;) is removed, blanks around it stay. A line is UTF-8 text of at most
127 bytes (the longest password a PDF file takes) without a zero byte;
a file with a line of another kind is refused, naming the line, and so is
an input password file of more than 1 MiB. A password file may be a pipe:
Ctrl+C ends the wait for its writer.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>密码完全按其所在行的内容读取：只去掉行尾（&quot;\\n&quot; 或 &quot;\\r\\n&quot;），两侧的空格保留。每行是不含零字节、最多 127 字节（PDF 文件可接受的最长密码）的 UTF-8 文本；含有其他类型行的文件会被拒绝并指出该行，超过 1 MiB 的输入密码文件也会被拒绝。密码文件可以是管道：Ctrl+C 可结束对其写入方的等待。</translation>
    </message>
    <message>
        <source>FILE NAMES</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Names are read as UTF-8 text. A name that is not (Latin-1 bytes from an old
archive, say) would change on its way through the program and name another
file, so it is refused: given as an argument, with a usage error; met by
\fB\-\-folder\fR, with a failure before anything is written. Either way the
name is shown with each byte that does not decode written as \\xNN.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>名称按 UTF-8 文本读取。不是 UTF-8 的名称（例如来自旧归档文件的 Latin-1 字节）在程序中传递时会发生变化并指向另一个文件，因此会被拒绝：作为参数给出时，以用法错误拒绝；由 \fB\-\-folder\fR 遇到时，在写入任何内容之前以失败结束。无论哪种情况，显示名称时每个无法解码的字节都写作 \\xNN。</translation>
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
        <translation>Ctrl+C（或 SIGTERM）会像向导的“停止”一样停止运行：在当前步骤完成后结束，已完成的输出保留。在开始写入输出之前停止的合并不写入任何内容；在写入输出时停止的合并会将其完整写完。第二次按 Ctrl+C 会立即结束程序：正在写入的文件会被删除。无论哪种情况，都不会留下写了一半的文件，退出状态为 130（SIGTERM 时为 143）。</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>The files written are listed on standard output, one per line. When
standard error is a terminal, it shows a progress bar with the pages done
and the file being written. Every failure is one line on standard error,
naming the file and the reason.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>写入的文件列在标准输出上，每行一个。当标准错误是终端时，会显示进度条，包括已完成的页数和正在写入的文件。每个失败在标准错误上占一行，指出文件和原因。</translation>
    </message>
    <message>
        <source>EXIT STATUS</source>
        <translation>退出状态</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>完成。</translation>
    </message>
    <message>
        <source>The work failed: an input could not be read, an output exists already, or
the page engine could not write an output.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>工作失败：无法读取某个输入、某个输出已存在，或页面引擎无法写入某个输出。</translation>
    </message>
    <message>
        <source>The command line, or a value on it, is refused: the same checks as the
wizard&apos;s fields, such as a page number beyond the last page.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>命令行或其中的某个值被拒绝：检查与向导的字段相同，例如超出最后一页的页码。</translation>
    </message>
    <message>
        <source>Stopped by Ctrl+C.</source>
        <translation>被 Ctrl+C 停止。</translation>
    </message>
    <message>
        <source>EXAMPLES</source>
        <translation>示例</translation>
    </message>
    <message>
        <source>SEE ALSO</source>
        <translation>参见</translation>
    </message>
</context>
<context>
    <name>MergeListModel</name>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <source>No. of pages</source>
        <translation>页数</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>PDF Page Range</source>
        <translation>页面范围</translation>
    </message>
</context>
<context>
    <name>MergeListPage</name>
    <message>
        <source>Help for Velumarc</source>
        <translation>Velumarc 帮助</translation>
    </message>
    <message>
        <source>Click Next to continue the application</source>
        <translation>点击“下一步”继续</translation>
    </message>
    <message>
        <source>Click Stop to stop the PDF merging process.</source>
        <translation>点击“停止”停止合并 PDF。</translation>
    </message>
    <message>
        <source>Select PDF file(s) to merge and click Merge Setting button to specify PDF page range.</source>
        <translation>选择要合并的 PDF 文件，然后点击“页面范围设置”按钮指定页面范围。</translation>
    </message>
    <message>
        <source>Help for the software</source>
        <translation>软件帮助</translation>
    </message>
    <message>
        <source>PDF files to merge</source>
        <translation>要合并的 PDF 文件</translation>
    </message>
    <message>
        <source>Number of files:</source>
        <translation>文件数：</translation>
    </message>
    <message>
        <source>Please wait while file is adding in the list.....</source>
        <translation>正在将文件添加到列表，请稍候……</translation>
    </message>
    <message>
        <source>Page Range Setting</source>
        <translation>页面范围设置</translation>
    </message>
    <message>
        <source>Remove File</source>
        <translation>移除文件</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>全部移除</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>停止(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Select File(s)</source>
        <translation>选择文件(&amp;S)</translation>
    </message>
    <message>
        <source>Add PDF file(s) to merge</source>
        <translation>添加要合并的 PDF 文件</translation>
    </message>
    <message>
        <source>&amp;Add Folder</source>
        <translation>添加文件夹(&amp;A)</translation>
    </message>
    <message>
        <source>Search PDF file(s) in selected folder</source>
        <translation>在所选文件夹中搜索 PDF 文件</translation>
    </message>
    <message>
        <source>&amp;Remove File</source>
        <translation>移除文件(&amp;R)</translation>
    </message>
    <message>
        <source>Remove selected PDF file(s) from the list</source>
        <translation>从列表中移除所选的 PDF 文件</translation>
    </message>
    <message>
        <source>R&amp;emove All</source>
        <translation>全部移除(&amp;E)</translation>
    </message>
    <message>
        <source>Remove all PDF files from the list</source>
        <translation>从列表中移除所有 PDF 文件</translation>
    </message>
    <message>
        <source>&amp;Page Range Setting</source>
        <translation>页面范围设置(&amp;P)</translation>
    </message>
    <message>
        <source>Click Page Range setting to select page range for the selected PDF file.</source>
        <translation>点击“页面范围设置”为所选 PDF 文件选择页面范围。</translation>
    </message>
    <message>
        <source>&amp;UP</source>
        <translation>上移(&amp;U)</translation>
    </message>
    <message>
        <source>Click Up to move selected PDF file one position upwards in the list.</source>
        <translation>点击“上移”将所选 PDF 文件在列表中上移一个位置。</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>下移(&amp;D)</translation>
    </message>
    <message>
        <source>Click Down to move selected PDF file one position onwards in the list.</source>
        <translation>点击“下移”将所选 PDF 文件在列表中下移一个位置。</translation>
    </message>
    <message>
        <source>Move &amp;First</source>
        <translation>移到最前(&amp;F)</translation>
    </message>
    <message>
        <source>Click Move First to move selected PDF file to first position in the list.</source>
        <translation>点击“移到最前”将所选 PDF 文件移到列表的第一个位置。</translation>
    </message>
    <message>
        <source>Move &amp;Last</source>
        <translation>移到最后(&amp;L)</translation>
    </message>
    <message>
        <source>Click Move Last to move selected PDF file to last position in the list.</source>
        <translation>点击“移到最后”将所选 PDF 文件移到列表的最后一个位置。</translation>
    </message>
</context>
<context>
    <name>MergeOutputPage</name>
    <message>
        <source>Merge PDF files, step 2 of 2: where the merged file goes, its description and password</source>
        <translation>合并 PDF 文件，第 2 步（共 2 步）：合并后文件的保存位置、文档信息和密码</translation>
    </message>
    <message>
        <source>Help for Velumarc</source>
        <translation>Velumarc 帮助</translation>
    </message>
    <message>
        <source>Click Back to get on the previous page of the software</source>
        <translation>点击“上一步”返回上一页</translation>
    </message>
    <message>
        <source>Total number of PDF files to merge:</source>
        <translation>要合并的 PDF 文件总数：</translation>
    </message>
    <message>
        <source>Add a bookmark for each &amp;file</source>
        <translation>为每个文件添加书签(&amp;F)</translation>
    </message>
    <message>
        <source>Put the bookmarks of each file under one bookmark named after the file</source>
        <translation>将每个文件的书签归入一个以该文件命名的书签之下</translation>
    </message>
    <message>
        <source>Select output directory path to save the output PDF files</source>
        <translation>选择保存输出 PDF 文件的文件夹</translation>
    </message>
    <message>
        <source>Select directory path to save output PDF file</source>
        <translation>选择用于保存输出 PDF 文件的文件夹</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>浏览输出文件夹</translation>
    </message>
    <message>
        <source>Output PDF file n&amp;ame:</source>
        <translation>输出 PDF 文件名(&amp;A)：</translation>
    </message>
    <message>
        <source>User Pass&amp;word (Require a password to open a document)</source>
        <translation>用户密码(&amp;W)（打开文档时需要密码）</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>合并(&amp;M)</translation>
    </message>
    <message>
        <source>Click Merge to combine PDF documents into single PDF document</source>
        <translation>点击“合并”将多个 PDF 文档合并为一个 PDF 文档</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>停止(&amp;T)</translation>
    </message>
    <message>
        <source>Click Stop to abort the PDF merging process.</source>
        <translation>点击“停止”中止合并 PDF。</translation>
    </message>
    <message>
        <source>Please wait for the running process..</source>
        <translation>请等待正在进行的操作完成……</translation>
    </message>
    <message>
        <source>file %1 of %2</source>
        <translation>文件 %1/%2</translation>
    </message>
</context>
<context>
    <name>MergeSettingsDialog</name>
    <message>
        <source>PDF File Merge Setting</source>
        <translation>PDF 文件合并设置</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Selected PDF file:</source>
        <translation>所选 PDF 文件：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Page ranges</source>
        <translation>页面范围</translation>
    </message>
    <message>
        <source>From Page</source>
        <translation>起始页</translation>
    </message>
    <message>
        <source>To Page</source>
        <translation>结束页</translation>
    </message>
    <message>
        <source>Add page range in the list</source>
        <translation>将页面范围添加到列表</translation>
    </message>
    <message>
        <source>Remove page range from the list</source>
        <translation>从列表中移除页面范围</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Invert pages selection in the list</source>
        <translation>反向选择列表中的页面</translation>
    </message>
    <message>
        <source>DeSelect pages in the list</source>
        <translation>取消选择列表中的页面</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>A&amp;ll Pages</source>
        <translation>所有页面(&amp;L)</translation>
    </message>
    <message>
        <source>Select &amp;Even Pages</source>
        <translation>选择偶数页(&amp;E)</translation>
    </message>
    <message>
        <source>Select O&amp;dd Pages</source>
        <translation>选择奇数页(&amp;D)</translation>
    </message>
    <message>
        <source>Appl&amp;y this setting to all PDF file(s)</source>
        <translation>将此设置应用于所有 PDF 文件(&amp;Y)</translation>
    </message>
    <message>
        <source>Select Page &amp;Range</source>
        <translation>选择页面范围(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>从(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>到(&amp;T)：</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>移除(&amp;M)</translation>
    </message>
    <message>
        <source>Select &amp;PDF File Pages</source>
        <translation>选择 PDF 文件的页面(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Invert Selection</source>
        <translation>反向选择(&amp;I)</translation>
    </message>
    <message>
        <source>De&amp;select All</source>
        <translation>取消全选(&amp;S)</translation>
    </message>
</context>
<context>
    <name>MergeTexts</name>
    <message>
        <source>Add PDF file(s) in the list to do the %1 operation</source>
        <translation>请先向列表中添加 PDF 文件，再执行“%1”操作。</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Move First</source>
        <translation>移到最前</translation>
    </message>
    <message>
        <source>Move Last</source>
        <translation>移到最后</translation>
    </message>
    <message>
        <source>Merging process of PDF files has been completed.Output PDF file location is:&lt;br&gt;&lt;a href=&apos;%1&apos;&gt;%2&lt;/a&gt;</source>
        <translation>PDF 文件合并已完成。输出 PDF 文件的位置：&lt;br&gt;&lt;a href=&apos;%1&apos;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The pages chosen for these PDF files take none of their pages (for example, the even pages of a one-page file). Please change their merge settings:
</source>
        <translation>为这些 PDF 文件选择的页面不包含其中的任何一页（例如，只有一页的文件的偶数页）。请更改它们的合并设置：
</translation>
    </message>
    <message>
        <source>Adding PDF file(s) in the list process is running.</source>
        <translation>正在将 PDF 文件添加到列表。</translation>
    </message>
    <message>
        <source>Do you want to stop the running process.</source>
        <translation>是否停止正在进行的操作？</translation>
    </message>
    <message>
        <source>No PDF file(s) is present in the list to remove.</source>
        <translation>列表中没有可移除的 PDF 文件。</translation>
    </message>
    <message>
        <source>No PDF file(s) is selected to remove.</source>
        <translation>未选择要移除的 PDF 文件。</translation>
    </message>
    <message>
        <source>No PDF file is present in the list to remove</source>
        <translation>列表中没有可移除的 PDF 文件。</translation>
    </message>
    <message>
        <source>Are you sure to remove all the list items from the list?</source>
        <translation>确定要从列表中移除所有项目吗？</translation>
    </message>
    <message>
        <source>Please select list item to set PDF file merge setting.</source>
        <translation>请在列表中选择要设置合并选项的项目。</translation>
    </message>
    <message>
        <source>Please select valid PDF file(s) to Merge.</source>
        <translation>请选择要合并的有效 PDF 文件。</translation>
    </message>
    <message>
        <source>Please select atleast two valid PDF file(s) to Merge.</source>
        <translation>请至少选择两个要合并的有效 PDF 文件。</translation>
    </message>
    <message>
        <source>Select folder to search PDF file(s)</source>
        <translation>选择要在其中搜索 PDF 文件的文件夹</translation>
    </message>
    <message>
        <source>Encrypted File</source>
        <translation>加密文件</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>所有页面</translation>
    </message>
    <message>
        <source>All Even Pages</source>
        <translation>所有偶数页</translation>
    </message>
    <message>
        <source>All Odd Pages</source>
        <translation>所有奇数页</translation>
    </message>
    <message>
        <source>No item present in the list to remove</source>
        <translation>列表中没有可移除的项目。</translation>
    </message>
    <message>
        <source>No item(s) is selected to remove.</source>
        <translation>未选择要移除的项目。</translation>
    </message>
    <message>
        <source>Please add PDF file page range to continue the PDF Merge process.</source>
        <translation>请添加 PDF 文件的页面范围，以继续合并 PDF。</translation>
    </message>
    <message>
        <source>Please select PDF file pages to continue the PDF Merge process.</source>
        <translation>请选择 PDF 文件的页面，以继续合并 PDF。</translation>
    </message>
    <message>
        <source>You are applying this setting to all PDF files in the list,previously all
settings will be discarded,Do you want to continue it?</source>
        <translation>此设置将应用于列表中的所有 PDF 文件，
之前的所有设置都将被丢弃。是否继续？</translation>
    </message>
    <message>
        <source>Please wait while PDF merging process is running.</source>
        <translation>正在合并 PDF，请稍候。</translation>
    </message>
    <message>
        <source>Please enter PDF file name.</source>
        <translation>请输入 PDF 文件名。</translation>
    </message>
    <message>
        <source>Please enter valid PDF file name.</source>
        <translation>请输入有效的 PDF 文件名。</translation>
    </message>
    <message>
        <source>The password for the output PDF file cannot contain a double quote (&quot;). Please enter another password.</source>
        <translation>输出 PDF 文件的密码不能包含双引号（&quot;）。请输入其他密码。</translation>
    </message>
    <message>
        <source>The password for the output PDF file is too long: it can hold at most %1 bytes (UTF-8). Please enter a shorter password.</source>
        <translation>输出 PDF 文件的密码过长：最多只能有 %1 字节（UTF-8）。请输入较短的密码。</translation>
    </message>
    <message>
        <source>File is used or open by another user.</source>
        <translation>该文件正被其他用户使用或已被打开。</translation>
    </message>
    <message>
        <source>Merging of PDF file(s) is in process.Do you want to want to cancel the PDF merging process?</source>
        <translation>正在合并 PDF 文件。是否取消合并？</translation>
    </message>
    <message>
        <source>So that every file starts on a right-hand page when printed on both sides</source>
        <translation>使双面打印时每个文件都从右侧页面开始</translation>
    </message>
    <message>
        <source>Merging of PDF files have not done successfully.</source>
        <translation>未能成功合并 PDF 文件。</translation>
    </message>
    <message>
        <source>Add a blank &amp;page after each file with an odd number of pages</source>
        <translation>在页数为奇数的每个文件后添加空白页(&amp;P)</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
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
        <translation>将一个 PDF 文件拆分为多个，或将多个合并为一个</translation>
    </message>
    <message>
        <source>Velumarc is a wizard that splits a PDF file into smaller files and merges several PDF files into one.</source>
        <translation>Velumarc 是一个向导程序，可将 PDF 文件拆分为较小的文件，也可将多个 PDF 文件合并为一个。</translation>
    </message>
    <message>
        <source>Split by a number of pages per file, by file size, by page ranges, or keep the even or odd pages</source>
        <translation>按每个文件的页数、文件大小或页面范围拆分，或只保留偶数页或奇数页</translation>
    </message>
    <message>
        <source>Merge files in any order, choosing all, even, odd, ranges or single pages of each</source>
        <translation>按任意顺序合并文件，并为每个文件选择全部页面、偶数页、奇数页、页面范围或单个页面</translation>
    </message>
    <message>
        <source>Opens password-protected files and can protect the output with a password</source>
        <translation>可打开受密码保护的文件，并可用密码保护输出</translation>
    </message>
    <message>
        <source>Sets the title, author, subject and keywords of the output</source>
        <translation>可设置输出的标题、作者、主题和关键词</translation>
    </message>
    <message>
        <source>Choosing between splitting and merging</source>
        <translation>选择拆分还是合并</translation>
    </message>
    <message>
        <source>Splitting a manual at its bookmarks</source>
        <translation>按书签拆分手册</translation>
    </message>
    <message>
        <source>A split run in progress</source>
        <translation>正在进行的拆分</translation>
    </message>
    <message>
        <source>Files to merge with their page choices</source>
        <translation>要合并的文件及其页面选择</translation>
    </message>
    <message>
        <source>Picking the pages of a file by their pictures</source>
        <translation>通过页面图片选择文件的页面</translation>
    </message>
</context>
<context>
    <name>PagePreview</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>Click or press Escape to close</source>
        <translation>点击或按 Esc 键关闭</translation>
    </message>
</context>
<context>
    <name>PageThumbnailList</name>
    <message>
        <source>Pictures of the pages. A click or Ctrl+Space ticks or unticks a page; a double click or Space shows it large; Ctrl with the mouse wheel makes the pictures larger or smaller.</source>
        <translation>页面图片。点击或按 Ctrl+空格键可勾选或取消勾选页面；双击或按空格键可放大显示；按住 Ctrl 键并滚动鼠标滚轮可放大或缩小图片。</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Selected PDF file is password protected</source>
        <translation>所选 PDF 文件受密码保护</translation>
    </message>
    <message>
        <source>Enter &amp;Password:</source>
        <translation>输入密码(&amp;P)：</translation>
    </message>
    <message>
        <source>&amp;Hide Password</source>
        <translation>隐藏密码(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>PasswordEntry</name>
    <message>
        <source>&amp;User Password:</source>
        <translation>用户密码(&amp;U)：</translation>
    </message>
    <message>
        <source>Use &apos; * &apos; to mas&amp;k the password strings</source>
        <translation>用“*”隐藏密码(&amp;K)</translation>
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
        <translation>文件 %1 已存在。是否覆盖？</translation>
    </message>
    <message>
        <source>PDF files cannot be written into the folder %1 (%2). Please choose another folder.</source>
        <translation>无法将 PDF 文件写入文件夹 %1（%2）。请选择其他文件夹。</translation>
    </message>
    <message>
        <source>%1 is a folder; an output PDF file cannot replace it.</source>
        <translation>%1 是文件夹，不能用输出 PDF 文件替换它。</translation>
    </message>
    <message>
        <source>%1 belongs to another user and cannot be replaced in this folder.</source>
        <translation>%1 属于其他用户，无法在此文件夹中替换。</translation>
    </message>
    <message>
        <source>%1 is the PDF file being split; it cannot be replaced by an output.</source>
        <translation>%1 是正在拆分的 PDF 文件，不能被输出文件替换。</translation>
    </message>
    <message>
        <source>The PDF splitting process could not go on: %1</source>
        <translation>无法继续拆分 PDF：%1</translation>
    </message>
    <message>
        <source>the description cannot be written into the work folder</source>
        <translation>无法将文档信息写入工作文件夹</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be created.</source>
        <translation>无法创建临时文件夹 %1。</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used safely: it is not a private folder of the current user. Please remove it and try again.</source>
        <translation>无法安全地使用临时文件夹 %1：它不是当前用户的私有文件夹。请删除它后重试。</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be made private.</source>
        <translation>无法将临时文件夹 %1 设为私有。</translation>
    </message>
    <message>
        <source>No temporary folder can be created in %1.</source>
        <translation>无法在 %1 中创建临时文件夹。</translation>
    </message>
    <message>
        <source>the name is not UTF-8 text, and it would change on its way through the program, naming another file; rename it (for example with convmv) and try again</source>
        <translation>该名称不是 UTF-8 文本，在程序中传递时会发生变化，从而指向另一个文件；请重命名（例如使用 convmv）后重试</translation>
    </message>
</context>
<context>
    <name>SizeTexts</name>
    <message>
        <source>%1(Bytes)</source>
        <translation>%1 字节</translation>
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
        <translation>PDF 文件名：</translation>
    </message>
    <message>
        <source>Split PDF file, step 2 of 4: about the file to split</source>
        <translation>拆分 PDF 文件，第 2 步（共 4 步）：要拆分的文件的信息</translation>
    </message>
    <message>
        <source>Selected PDF File Information</source>
        <translation>所选 PDF 文件的信息</translation>
    </message>
    <message>
        <source>PDF File Location:</source>
        <translation>PDF 文件位置：</translation>
    </message>
    <message>
        <source>PDF File Size:</source>
        <translation>PDF 文件大小：</translation>
    </message>
    <message>
        <source>No. of Pages:</source>
        <translation>页数：</translation>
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
        <translation>选择此选项可按页面范围拆分原 PDF 文件：分号分隔各个输出 PDF 文件，逗号分隔要从原 PDF 文件中提取的页面，连字符表示页面范围。例如：
 4;8; = 创建两个独立的 PDF 文件，第一个只包含第 4 页，第二个只包含第 8 页。
5,7; = 创建一个新的 PDF 文件，包含原 PDF 文件的第 5 页和第 7 页。
7; = 创建一个只包含原 PDF 文件第 7 页的 PDF 文件。
1-9; = 创建一个包含原 PDF 文件前 9 页的 PDF 文件。</translation>
    </message>
    <message>
        <source>Select this option to split original PDF file into output PDF files according to given size in KB.For example if  original PDF file size is 200KB and you entered 50KB then 4 PDF files each having size 50KB will be generated as output.</source>
        <translation>选择此选项可按指定大小（KB）将原 PDF 文件拆分为多个输出 PDF 文件。例如，原 PDF 文件大小为 200 KB，输入 50 KB，则会生成 4 个各为 50 KB 的 PDF 文件。</translation>
    </message>
    <message>
        <source>Select this option to split original PDF file into given number of pages.For example if number of pages entered is 4, then the original PDF file will get split into multiple PDF files in which each output PDF file contain 4 pages.</source>
        <translation>选择此选项可按指定页数拆分原 PDF 文件。例如，输入页数 4，则原 PDF 文件将被拆分为多个 PDF 文件，每个输出 PDF 文件包含 4 页。</translation>
    </message>
    <message>
        <source>Select this option to create new PDF file which contain only even pages of the original PDF file.</source>
        <translation>选择此选项可创建只包含原 PDF 文件偶数页的新 PDF 文件。</translation>
    </message>
    <message>
        <source>Select this option to create new PDF file which contain only odd pages of the original PDF file.</source>
        <translation>选择此选项可创建只包含原 PDF 文件奇数页的新 PDF 文件。</translation>
    </message>
    <message>
        <source>Select this option to split original PDF file at its bookmarks: a new output PDF file starts at every page that a bookmark of the chosen level or above points to, and is named after that bookmark. For example, if level 1 is chosen and the bookmarks &quot;Introduction&quot; and &quot;Utilities&quot; point to pages 3 and 9 of a file of 12 pages, then 3 PDF files with pages 1-2, 3-8 and 9-12 will be generated: Split.0.pdf, Split.1 Introduction.pdf and Split.2 Utilities.pdf.</source>
        <translation>选择此选项可在书签处拆分原 PDF 文件：所选级别或更高级别的书签所指向的每一页都会开始一个新的输出 PDF 文件，并以该书签命名。例如，选择级别 1，且书签“简介”和“实用工具”分别指向一个 12 页文件的第 3 页和第 9 页，则会生成 3 个 PDF 文件，分别包含第 1-2、3-8 和 9-12 页：Split.0.pdf、Split.1 简介.pdf 和 Split.2 实用工具.pdf。</translation>
    </message>
    <message>
        <source>Split PDF file, step 3 of 4: how to split it</source>
        <translation>拆分 PDF 文件，第 3 步（共 4 步）：拆分方式</translation>
    </message>
    <message>
        <source>Select PDF Split Options</source>
        <translation>选择 PDF 拆分选项</translation>
    </message>
    <message>
        <source>Split PDF file by number of &amp;pages</source>
        <translation>按页数拆分 PDF 文件(&amp;P)</translation>
    </message>
    <message>
        <source>Split PDF file by si&amp;ze(KB)</source>
        <translation>按大小（KB）拆分 PDF 文件(&amp;Z)</translation>
    </message>
    <message>
        <source>Split PDF file by page &amp;range</source>
        <translation>按页面范围拆分 PDF 文件(&amp;R)</translation>
    </message>
    <message>
        <source>Split PDF file by &amp;even pages</source>
        <translation>按偶数页拆分 PDF 文件(&amp;E)</translation>
    </message>
    <message>
        <source>Split PDF file by o&amp;dd pages</source>
        <translation>按奇数页拆分 PDF 文件(&amp;D)</translation>
    </message>
    <message>
        <source>Help for the software</source>
        <translation>软件帮助</translation>
    </message>
    <message>
        <source>Click next to continue the process....</source>
        <translation>点击“下一步”继续</translation>
    </message>
    <message>
        <source>Help on: %1</source>
        <translation>帮助：%1</translation>
    </message>
    <message>
        <source>Bookmark level</source>
        <translation>书签级别</translation>
    </message>
    <message>
        <source>Level 1 (top)</source>
        <translation>级别 1（顶层）</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>级别 %1</translation>
    </message>
    <message>
        <source>Split PDF file by boo&amp;kmarks</source>
        <translation>按书签拆分 PDF 文件(&amp;K)</translation>
    </message>
</context>
<context>
    <name>SplitResultDialog</name>
    <message>
        <source>PDF Splitting process is completed successfully.</source>
        <translation>PDF 拆分已成功完成。</translation>
    </message>
    <message>
        <source>PDF Splitting process is completed, but these output PDF files could not be written: %1.</source>
        <translation>PDF 拆分已完成，但以下输出 PDF 文件未能写入：%1。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Split, done: the output PDF files written</source>
        <translation>拆分完成：已写入的输出 PDF 文件</translation>
    </message>
    <message>
        <source>Source PDF File:</source>
        <translation>源 PDF 文件：</translation>
    </message>
    <message>
        <source>Split PDF File Location:</source>
        <translation>拆分后 PDF 文件的位置：</translation>
    </message>
    <message>
        <source>Total Number of output PDF files:</source>
        <translation>输出 PDF 文件总数：</translation>
    </message>
    <message>
        <source>Output PDF files</source>
        <translation>输出 PDF 文件</translation>
    </message>
    <message>
        <source>In %1; Enter or a double click opens one</source>
        <translation>位于 %1；按 Enter 键或双击可打开文件</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>File No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Splitted PDF Files Names</source>
        <translation>拆分后的 PDF 文件名</translation>
    </message>
    <message numerus="yes">
        <source>PDF Splitting process is completed, but these output PDF files could not be written: %1 and %n more.</source>
        <translation>
            <numerusform>PDF 拆分已完成，但以下输出 PDF 文件未能写入：%1 及其他 %n 个。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>PDF Splitting process is stopped: %1 of %n output PDF files were written.</source>
        <translation>
            <numerusform>PDF 拆分已停止：已写入 %1 个输出 PDF 文件（共 %n 个）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>PDF Splitting process is stopped: %n output PDF files were written.</source>
        <translation>
            <numerusform>PDF 拆分已停止：已写入 %n 个输出 PDF 文件。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SplitRunPage</name>
    <message>
        <source>Please wait,while PDF splitting process is in progress....</source>
        <translation>正在拆分 PDF，请稍候……</translation>
    </message>
    <message>
        <source>Do you want to stop the PDF Splitting process?</source>
        <translation>是否停止拆分 PDF？</translation>
    </message>
    <message>
        <source>Split PDF file, step 4 of 4: where the outputs go, their description and password</source>
        <translation>拆分 PDF 文件，第 4 步（共 4 步）：输出文件的保存位置、文档信息和密码</translation>
    </message>
    <message>
        <source>Help for the software</source>
        <translation>软件帮助</translation>
    </message>
    <message>
        <source>Please wait while PDF splitting process is running.</source>
        <translation>正在拆分 PDF，请稍候。</translation>
    </message>
    <message>
        <source>Select destination path to save the splitted PDF files</source>
        <translation>选择保存拆分后 PDF 文件的位置</translation>
    </message>
    <message>
        <source>Select destination path to save output PDF files</source>
        <translation>选择用于保存输出 PDF 文件的位置</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>浏览输出文件夹</translation>
    </message>
    <message>
        <source>Output PDF file n&amp;ame:</source>
        <translation>输出 PDF 文件名(&amp;A)：</translation>
    </message>
    <message>
        <source>Apply password on the output PDF file(s)</source>
        <translation>输出 PDF 文件的密码</translation>
    </message>
    <message>
        <source>Apply &amp;existing password in the output PDF file(s)</source>
        <translation>对输出 PDF 文件使用现有密码(&amp;E)</translation>
    </message>
    <message>
        <source>Apply no &amp;password in the output PDF file(s)</source>
        <translation>不为输出 PDF 文件设置密码(&amp;P)</translation>
    </message>
    <message>
        <source>Please wait for the running process...</source>
        <translation>请等待正在进行的操作完成……</translation>
    </message>
    <message>
        <source>&amp;Split</source>
        <translation>拆分(&amp;S)</translation>
    </message>
    <message>
        <source>Click Split button to start the PDF splitting process.</source>
        <translation>点击“拆分”按钮开始拆分 PDF。</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>停止(&amp;T)</translation>
    </message>
    <message>
        <source>Click Stop button to stop the PDF splitting process.</source>
        <translation>点击“停止”按钮停止拆分 PDF。</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>Apply &amp;new Password in the output PDF file(s)</source>
        <translation>为输出 PDF 文件设置新密码(&amp;N)</translation>
    </message>
</context>
<context>
    <name>SplitSource</name>
    <message>
        <source>Please select valid PDF file to Split.</source>
        <translation>请选择要拆分的有效 PDF 文件。</translation>
    </message>
</context>
<context>
    <name>SplitSourcePage</name>
    <message>
        <source>Please drop only one PDF file to split.</source>
        <translation>请只拖放一个要拆分的 PDF 文件。</translation>
    </message>
    <message>
        <source>Split PDF file, step 1 of 4: the file to split</source>
        <translation>拆分 PDF 文件，第 1 步（共 4 步）：要拆分的文件</translation>
    </message>
    <message>
        <source>Select PDF to Split</source>
        <translation>选择要拆分的 PDF</translation>
    </message>
    <message>
        <source>Select &amp;File</source>
        <translation>选择文件(&amp;F)</translation>
    </message>
    <message>
        <source>Select PDF file to split into multiple PDF files</source>
        <translation>选择要拆分为多个 PDF 文件的 PDF 文件</translation>
    </message>
</context>
<context>
    <name>SplitTexts</name>
    <message>
        <source>Please enter number of pages to split the PDF file</source>
        <translation>请输入拆分 PDF 文件所依据的页数。</translation>
    </message>
    <message>
        <source>Please enter page number greater than zero to split the PDF file</source>
        <translation>请输入大于零的页数以拆分 PDF 文件。</translation>
    </message>
    <message>
        <source>Number of pages cannot be greater than total pages of the PDF file.
Enter valid number of pages to split PDF file</source>
        <translation>页数不能大于 PDF 文件的总页数。
请输入有效的页数以拆分 PDF 文件。</translation>
    </message>
    <message>
        <source>Please enter file size to split the PDF file</source>
        <translation>请输入拆分 PDF 文件所依据的文件大小。</translation>
    </message>
    <message>
        <source>Please enter file size greater than zero to split the PDF file</source>
        <translation>请输入大于零的文件大小以拆分 PDF 文件。</translation>
    </message>
    <message>
        <source>Size is greater then file size,please enter valid size to split the PDF file</source>
        <translation>输入的大小超过了文件大小，请输入有效的大小以拆分 PDF 文件。</translation>
    </message>
    <message>
        <source>Please enter page range to split the PDF file</source>
        <translation>请输入拆分 PDF 文件的页面范围。</translation>
    </message>
    <message>
        <source>Please choose the bookmark level to split the PDF file</source>
        <translation>请选择拆分 PDF 文件所依据的书签级别。</translation>
    </message>
    <message>
        <source>Please choose a bookmark level of 1 or more to split the PDF file</source>
        <translation>请选择 1 或更高的书签级别以拆分 PDF 文件。</translation>
    </message>
    <message>
        <source>The PDF file has no bookmarks, so it cannot be split by bookmarks.</source>
        <translation>此 PDF 文件没有书签，因此无法按书签拆分。</translation>
    </message>
    <message>
        <source>Please enter PDF file name</source>
        <translation>请输入 PDF 文件名。</translation>
    </message>
    <message>
        <source>Please enter valid PDF file name</source>
        <translation>请输入有效的 PDF 文件名。</translation>
    </message>
    <message>
        <source>No password is applied in the input PDF file.</source>
        <translation>输入 PDF 文件未设置密码。</translation>
    </message>
    <message>
        <source>Please enter a password without double quotes (&quot;) for the output PDF file.</source>
        <translation>请为输出 PDF 文件输入不含双引号（&quot;）的密码。</translation>
    </message>
    <message>
        <source>The password of the input PDF file contains a double quote (&quot;), which cannot be applied to the output PDF file(s). Please apply a new password or no password.</source>
        <translation>输入 PDF 文件的密码包含双引号（&quot;），无法应用于输出 PDF 文件。请设置新密码或不设置密码。</translation>
    </message>
    <message>
        <source>The password for the output PDF file is too long. Please enter a password of at most %1 bytes (as many plain letters and digits, fewer other characters).</source>
        <translation>输出 PDF 文件的密码过长。请输入不超过 %1 字节的密码（若只用普通字母和数字，最多可输入这么多个；其他字符占用的字节更多）。</translation>
    </message>
    <message>
        <source>The password of the input PDF file is longer than %1 bytes and cannot be applied to the output PDF file(s). Please apply a new password or no password.</source>
        <translation>输入 PDF 文件的密码超过 %1 字节，无法应用于输出 PDF 文件。请设置新密码或不设置密码。</translation>
    </message>
    <message>
        <source>Page range format is invalid,see help for more details.</source>
        <translation>页面范围格式无效，详情请参阅帮助。</translation>
    </message>
    <message>
        <source>Page range format is invalid,page number cannot be less than one.</source>
        <translation>页面范围格式无效，页码不能小于 1。</translation>
    </message>
    <message>
        <source>Page range format is invalid,page number cannot be greater than total pages of the PDF file.</source>
        <translation>页面范围格式无效，页码不能大于 PDF 文件的总页数。</translation>
    </message>
    <message>
        <source>Please select valid PDF file to continue the split process.</source>
        <translation>请选择有效的 PDF 文件以继续拆分。</translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <source>Start: split a PDF file or merge PDF files</source>
        <translation>开始：拆分 PDF 文件或合并 PDF 文件</translation>
    </message>
    <message>
        <source>Select an option to process PDF file</source>
        <translation>请选择 PDF 文件的处理方式</translation>
    </message>
    <message>
        <source>&amp;Split PDF file</source>
        <translation>拆分 PDF 文件(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Merge PDF Files</source>
        <translation>合并 PDF 文件(&amp;M)</translation>
    </message>
    <message>
        <source>Select this option to split large PDF file into small PDF files using various options.</source>
        <translation>选择此选项可通过多种方式将大型 PDF 文件拆分为若干小型 PDF 文件。</translation>
    </message>
    <message>
        <source>Select this option to merge multiple PDF documents into a single PDF document using page range and page order.</source>
        <translation>选择此选项可按页面范围和页面顺序将多个 PDF 文档合并为一个 PDF 文档。</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>A required file is missing to run the software,Please reinstall the software.</source>
        <translation>缺少运行本软件所需的文件，请重新安装本软件。</translation>
    </message>
    <message>
        <source>Are you sure to close the application?</source>
        <translation>确定要关闭应用程序吗？</translation>
    </message>
    <message>
        <source>Please stop the running process to close the application.</source>
        <translation>请先停止正在进行的操作，再关闭应用程序。</translation>
    </message>
    <message>
        <source>Please enter valid folder path to save the output PDF files</source>
        <translation>请输入用于保存输出 PDF 文件的有效文件夹路径。</translation>
    </message>
    <message>
        <source>Please enter password for the output PDF file.</source>
        <translation>请输入输出 PDF 文件的密码。</translation>
    </message>
    <message>
        <source>The name of this PDF file is not UTF-8 text, so the software cannot open it under that name. Please rename the file and try again.</source>
        <translation>此 PDF 文件的名称不是 UTF-8 文本，因此本软件无法以该名称打开它。请重命名该文件后重试。</translation>
    </message>
    <message>
        <source>Select destination path to save Unprotected PDF file</source>
        <translation>选择保存未受保护 PDF 文件的位置</translation>
    </message>
</context>
<context>
    <name>WizardPage</name>
    <message>
        <source>The operation could not be completed: %1</source>
        <translation>无法完成操作：%1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>H&amp;ome</source>
        <translation>主页(&amp;O)</translation>
    </message>
    <message>
        <source>Click Home to get on the software home page</source>
        <translation>点击“主页”返回软件的起始页</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>上一步(&amp;B)</translation>
    </message>
    <message>
        <source>Click back to get on the previous page</source>
        <translation>点击“上一步”返回上一页</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>下一步(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Close the application</source>
        <translation>关闭应用程序</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Software Webpage</source>
        <translation>软件网页</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>The next page cannot be shown: %1</source>
        <translation>无法显示下一页：%1</translation>
    </message>
    <message>
        <source>Click next to continue the application</source>
        <translation>点击“下一步”继续</translation>
    </message>
</context>
</TS>
