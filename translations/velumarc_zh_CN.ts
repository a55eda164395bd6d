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
    <name>DescriptionFields</name>
    <message>
        <source>PDF File &amp;Description</source>
        <translation>PDF 文件的文档信息(&amp;D)</translation>
    </message>
</context>
<context>
    <name>FramelessDialog</name>
    <message>
        <source>Minimize the application</source>
        <translation>最小化应用程序</translation>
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
        <source>Stop</source>
        <translation>停止</translation>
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
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>所有页面</translation>
    </message>
    <message>
        <source>Select Even Pages</source>
        <translation>选择偶数页</translation>
    </message>
    <message>
        <source>Select Odd Pages</source>
        <translation>选择奇数页</translation>
    </message>
    <message>
        <source>Apply this setting to all PDF file(s)</source>
        <translation>将此设置应用于所有 PDF 文件</translation>
    </message>
    <message>
        <source>Select Page Range</source>
        <translation>选择页面范围</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>从：</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>到：</translation>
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
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Add page range in the list</source>
        <translation>将页面范围添加到列表</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Remove page range from the list</source>
        <translation>从列表中移除页面范围</translation>
    </message>
    <message>
        <source>Select PDF File Pages</source>
        <translation>选择 PDF 文件的页面</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>反向选择</translation>
    </message>
    <message>
        <source>Invert pages selection in the list</source>
        <translation>反向选择列表中的页面</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>取消全选</translation>
    </message>
    <message>
        <source>DeSelect pages in the list</source>
        <translation>取消选择列表中的页面</translation>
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
        <source>Add a &amp;blank page after each file with an odd number of pages</source>
        <translation>在页数为奇数的每个文件后添加空白页(&amp;B)</translation>
    </message>
    <message>
        <source>So that every file starts on a right-hand page when printed on both sides</source>
        <translation>使双面打印时每个文件都从右侧页面开始</translation>
    </message>
    <message>
        <source>Merging of PDF files have not done successfully.</source>
        <translation>未能成功合并 PDF 文件。</translation>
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
        <source>Split PDF file by bookmarks</source>
        <translation>按书签拆分 PDF 文件</translation>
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
</context>
<context>
    <name>SplitResultDialog</name>
    <message>
        <source>PDF Splitting process is completed successfully.</source>
        <translation>PDF 拆分已成功完成。</translation>
    </message>
    <message>
        <source>PDF Splitting process is completed, but these output PDF files could not be written: %1 and %2 more.</source>
        <translation>PDF 拆分已完成，但以下输出 PDF 文件未能写入：%1 及其他 %2 个。</translation>
    </message>
    <message>
        <source>PDF Splitting process is completed, but these output PDF files could not be written: %1.</source>
        <translation>PDF 拆分已完成，但以下输出 PDF 文件未能写入：%1。</translation>
    </message>
    <message>
        <source>PDF Splitting process is stopped: %1 of %2 output PDF files were written.</source>
        <translation>PDF 拆分已停止：已写入 %1 个输出 PDF 文件（共 %2 个）。</translation>
    </message>
    <message>
        <source>PDF Splitting process is stopped: %1 output PDF files were written.</source>
        <translation>PDF 拆分已停止：已写入 %1 个输出 PDF 文件。</translation>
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
        <source>Apply new Passwo&amp;rd in the output PDF file(s)</source>
        <translation>为输出 PDF 文件设置新密码(&amp;R)</translation>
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
</context>
</TS>
