<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Web site:</source>
        <translation>الموقع:</translation>
    </message>
    <message>
        <source>Support:</source>
        <translation>الدعم:</translation>
    </message>
    <message>
        <source>Sales:</source>
        <translation>المبيعات:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;موافق</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>%1  v%2.%3</source>
        <extracomment>%1 is the program&apos;s name, %2.%3 its version (2.0).</extracomment>
        <translation>الإصدار %2.%3 من %1</translation>
    </message>
    <message>
        <source>The help document is in English.</source>
        <translation>مستند التعليمات متوفر باللغة الإنجليزية فقط.</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Another instance of application is already running</source>
        <translation>يعمل التطبيق بالفعل في نسخة أخرى.</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>Split and merge PDF files</source>
        <translation>تقسيم ملفات PDF ودمجها</translation>
    </message>
</context>
<context>
    <name>BusyAnimation</name>
    <message>
        <source>Working</source>
        <translation>جارٍ العمل</translation>
    </message>
</context>
<context>
    <name>CliCommandLine</name>
    <message>
        <source>an option name is missing before &quot;=&quot;</source>
        <translation>اسم الخيار مفقود قبل &quot;=&quot;</translation>
    </message>
    <message>
        <source>split takes one PDF file; a second one was given</source>
        <translation>يأخذ split ملف PDF واحدًا؛ وقد أُعطي ملف ثانٍ</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>يحتاج %1 إلى قيمة</translation>
    </message>
    <message>
        <source>%1 needs a name; an empty one names nothing</source>
        <translation>يحتاج %1 إلى اسم؛ فالاسم الفارغ لا يسمّي شيئًا</translation>
    </message>
    <message>
        <source>%1 was given twice</source>
        <translation>أُعطي %1 مرتين</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>لا يأخذ %1 أي قيمة</translation>
    </message>
    <message>
        <source>choose one way to split: --pages, --size, --ranges, --bookmarks, --even or --odd</source>
        <translation>اختر طريقة واحدة للتقسيم: --pages أو --size أو --ranges أو --bookmarks أو --even أو --odd</translation>
    </message>
    <message>
        <source>%1: passwords are never taken as arguments (they would show in the process list); give --password-file PATH for the output&apos;s password, --input-password-file PATH for protected inputs (PATH - reads standard input)</source>
        <translation>%1: لا تُقبل كلمات المرور وسائطَ أبدًا (إذ ستظهر في قائمة العمليات)؛ استخدم --password-file PATH لكلمة مرور الملف الناتج، و--input-password-file PATH للملفات المدخلة المحمية (PATH - يقرأ من الدخل القياسي)</translation>
    </message>
    <message>
        <source>%1 is no option of %2</source>
        <translation>%1 ليس خيارًا من خيارات %2</translation>
    </message>
    <message>
        <source>info needs at least one PDF file</source>
        <translation>يحتاج info إلى ملف PDF واحد على الأقل</translation>
    </message>
    <message>
        <source>split needs the PDF file to split</source>
        <translation>يحتاج split إلى ملف PDF المراد تقسيمه</translation>
    </message>
    <message>
        <source>choose how to split: --pages N, --size KB, --ranges TEXT, --bookmarks LEVEL, --even or --odd</source>
        <translation>اختر طريقة التقسيم: --pages N أو --size KB أو --ranges TEXT أو --bookmarks LEVEL أو --even أو --odd</translation>
    </message>
    <message>
        <source>--name takes a file name, not a path: it holds no &quot;/&quot; (give the folder with -o)</source>
        <translation>يأخذ --name اسم ملف لا مسارًا: فلا يحتوي على &quot;/&quot; (حدّد المجلد باستخدام -o)</translation>
    </message>
    <message>
        <source>--keep-password and --password-file cannot be given together</source>
        <translation>لا يمكن إعطاء --keep-password و--password-file معًا</translation>
    </message>
    <message>
        <source>merge needs the PDF files to merge</source>
        <translation>يحتاج merge إلى ملفات PDF المراد دمجها</translation>
    </message>
    <message>
        <source>--no-description leaves no room for --title, --author, --subject or --keywords</source>
        <translation>لا يترك --no-description مجالًا لـ --title أو --author أو --subject أو --keywords</translation>
    </message>
    <message>
        <source>--password-file and --input-password-file cannot both read standard input</source>
        <translation>لا يمكن لـ --password-file و--input-password-file أن يقرأ كلاهما من الدخل القياسي</translation>
    </message>
    <message>
        <source>--pages takes a whole number of pages, in digits only</source>
        <translation>يأخذ --pages عددًا صحيحًا من الصفحات، بالأرقام فقط</translation>
    </message>
    <message>
        <source>--size takes a size in KB, in digits with at most one decimal point (&quot;250&quot;, &quot;1.5&quot;)</source>
        <translation>يأخذ --size حجمًا بالكيلوبايت (KB)، بالأرقام مع فاصلة عشرية واحدة على الأكثر (&quot;250&quot;، &quot;1.5&quot;)</translation>
    </message>
    <message>
        <source>--ranges takes groups of pages, each ending in &apos;;&apos;: pages joined by &apos;,&apos; and spans FIRST-LAST, in digits (&quot;1-3;5,7;&quot;); every group names a page</source>
        <translation>يأخذ --ranges مجموعات من الصفحات تنتهي كل منها بـ &quot;;&quot;: صفحات تفصل بينها &quot;,&quot; ونطاقات FIRST-LAST، بالأرقام (&quot;1-3;5,7;&quot;)؛ وكل مجموعة تسمّي صفحة</translation>
    </message>
    <message>
        <source>--bookmarks takes a level of the outline, in digits only</source>
        <translation>يأخذ --bookmarks مستوى من مستويات المخطط، بالأرقام فقط</translation>
    </message>
    <message>
        <source>a command is needed: info, split or merge</source>
        <translation>يلزم أمر: info أو split أو merge</translation>
    </message>
    <message>
        <source>there is no command of that name; the commands are info, split and merge</source>
        <translation>لا يوجد أمر بهذا الاسم؛ الأوامر هي info وsplit وmerge</translation>
    </message>
    <message>
        <source>a command comes first: info, split or merge</source>
        <translation>يأتي الأمر أولًا: info أو split أو merge</translation>
    </message>
</context>
<context>
    <name>CliConsole</name>
    <message>
        <source>%1 (see %2)</source>
        <translation>%1 (راجع %2)</translation>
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
                      كلمات مرور الملفات المدخلة المحمية، واحدة في كل سطر،
                      وتُجرَّب كل منها على كل ملف مدخل يطلب كلمة مرور
                      (- يقرأ من الدخل القياسي)؛ ودونه تُطلب كلمة المرور
                      في الطرفية، فإن لم توجد طرفية توقف التشغيل
  -q, --quiet         لا تقدّم ولا قائمة بالملفات المكتوبة
  -v, --verbose       عرض ما يجري خطوة بخطوة على الخطأ القياسي
  -h, --help          عرض هذه المساعدة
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
                      وصف الملفات الناتجة؛ أما الحقول غير المعطاة
                      %1
  --no-description    عدم كتابة أي وصف في الملفات الناتجة
  --overwrite         استبدال الملفات الناتجة الموجودة؛ ودونه يتوقف التشغيل
                      قبل كتابة أي شيء إذا كان أحد الملفات الناتجة موجودًا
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
        <translation>الاستخدام: velumarc-cli info [خيارات] FILE...

يعرض عدد الصفحات والحجم وحالة التشفير والعنوان والمؤلف والموضوع
والكلمات المفتاحية لكل ملف PDF. ويُقرأ الملف التالف من خلال النسخة
التي يصلحها محرك الصفحات، مع الإشارة إلى ذلك.

الخيارات:
  --json              مصفوفة JSON واحدة فيها كائن لكل ملف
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
        <translation>الاستخدام: velumarc-cli split FILE (--pages N | --size KB | --ranges TEXT |
                                --bookmarks LEVEL | --even | --odd)
                                [خيارات]

يقسّم ملف PDF واحدًا إلى عدة ملفات، كما يفعل التقسيم في المساعد.

طريقة التقسيم (واحدة مما يلي):
  --pages N           ملفات ناتجة في كل منها N صفحة، وفي الأخير ما تبقى
                      (N بالأرقام)
  --size KB           ملفات ناتجة حجم كل منها نحو KB كيلوبايت (بالأرقام،
                      مع فاصلة عشرية واحدة على الأكثر)
  --ranges TEXT       ملف ناتج لكل مجموعة من TEXT: تنتهي المجموعات بـ &apos;;&apos;،
                      وتفصل &apos;,&apos; بين صفحات المجموعة، والنطاق FIRST-LAST
                      (&quot;4;8;&quot;: ملفان ناتجان، الصفحة 4 والصفحة 8؛
                      &quot;1-3;5,7;&quot;: الصفحات من 1 إلى 3، ثم الصفحتان 5 و7)
  --bookmarks LEVEL   ملف ناتج جديد عند كل صفحة تقود إليها إشارة مرجعية من
                      المستوى LEVEL أو أعلى (1 هو المستوى الأعلى)؛ والصفحات
                      التي تسبق أول صفحة كهذه تكوّن ملفًا ناتجًا مستقلًا؛
                      ويُسمّى كل ملف ناتج باسم إشارته المرجعية:
                      Split.0.pdf، Split.1 Introduction.pdf، ...
  --even, --odd       ملف ناتج واحد بالصفحات الزوجية أو الفردية

الخيارات:
  -o, --output-folder FOLDER
                      مكان الملفات الناتجة (الافتراضي: المجلد الحالي)
  --name NAME         اسم الملف الناتج، دون &quot;/&quot; (الافتراضي: Split.pdf)؛
                      وتُسمّى الملفات الناتجة المرقمة بـ NAME دون &quot;.pdf&quot;،
                      ثم نقطة، ثم الرقم بدءًا من 0، ثم &quot;.pdf&quot;: Split.0.pdf،
                      Split.1.pdf، ...
  --keep-password     حماية الملفات الناتجة بكلمة المرور التي فتحت FILE
  --password-file PATH
                      حماية الملفات الناتجة بكلمة المرور الموجودة في السطر
                      الأول من PATH، كما هي تمامًا (- يقرأ من الدخل
                      القياسي)؛ ودون أي من الخيارين لا تُحمى الملفات
                      الناتجة بكلمة مرور
</translation>
    </message>
    <message>
        <source>the source&apos;s own</source>
        <translation>فتبقى كما في الملف المصدر</translation>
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
        <translation>الاستخدام: velumarc-cli merge [خيارات] ITEM...

يدمج ملفات PDF في ملف واحد بالترتيب المعطى، كما يفعل الدمج في المساعد.
العنصر ITEM هو FILE، أو FILE:CHOICE لبعض صفحاته:
  FILE:even, FILE:odd  الصفحات الزوجية أو الفردية
  FILE:1-3;7-9;        نطاقات صفحات، ينتهي كل منها بـ &apos;;&apos; (وقد يكون النطاق
                       تنازليًا)
  FILE:2,4,5,          صفحات مفردة، تنتهي كل منها بـ &apos;,&apos;
ضع العنصر الذي يحتوي على &apos;;&apos; بين علامتي اقتباس في الصدفة. والملف المعطى
مرتين يُدمج مرتين.

الخيارات:
  --folder FOLDER     إضافة ملفات PDF الموجودة في FOLDER وما تحته، مرتبة
                      حسب الاسم مع مقارنة الأرقام بوصفها أرقامًا
                      (Split.2.pdf قبل Split.10.pdf)، في هذا الموضع من
                      القائمة (ولا يُضاف ملف مدرج من قبل مرة أخرى)
  -o, --output FILE   الملف المدمج (الافتراضي: Merge.pdf في المجلد الحالي)
  --bookmarks         إشارة مرجعية لكل ملف باسمه فوق صفحاته؛ وتأتي الإشارات
                      المرجعية الخاصة بالملفات تحتها
  --blank-after-odd   صفحة فارغة بعد كل ملف عدد صفحاته المختارة فردي، بحجم
                      آخر صفحة منه واتجاهها، ليبدأ كل ملف بصفحة فردية
  --password-file PATH
                      حماية الملف المدمج بكلمة المرور الموجودة في السطر
                      الأول من PATH، كما هي تمامًا (- يقرأ من الدخل
                      القياسي)
</translation>
    </message>
    <message>
        <source>nothing: the merge writes no description of
                      its own unless one of these is given</source>
        <translation>فلا تأخذ شيئًا: لا يكتب الدمج وصفًا خاصًا به
                      ما لم يُعطَ أحد هذه الخيارات</translation>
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
        <translation>الاستخدام: velumarc-cli COMMAND [خيارات] ...

يقسّم ملفات PDF ويدمجها من الصدفة، وفق قواعد مساعد Velumarc.

الأوامر:
  info FILE...        عدد الصفحات والحجم والتشفير والوصف لملفات PDF
  split FILE MODE     تقسيم ملف PDF إلى عدة ملفات: حسب الصفحات أو الحجم أو
                      نطاقات الصفحات أو الإشارات المرجعية، أو إلى صفحاته
                      الزوجية أو الفردية
  merge ITEM...       دمج ملفات PDF، كل منها بالصفحات المختارة له

شغّل &apos;velumarc-cli COMMAND --help&apos; لعرض خيارات أمر ما.

الخيارات:
  --version           عرض الإصدار
  -h, --help          عرض هذه المساعدة

لا تُعطى كلمات المرور وسائطَ أبدًا: راجع --password-file و
--input-password-file. يوقف Ctrl+C التشغيل بعد الخطوة الجارية؛ ويوقفه
Ctrl+C ثانٍ فورًا، دون أن يترك أي ملف غير مكتمل.

حالة الخروج: 0 تم، 1 فشل العمل، 2 سطر الأوامر خاطئ، 130 أوقفه Ctrl+C.
</translation>
    </message>
</context>
<context>
    <name>CliInfo</name>
    <message>
        <source>encrypted, opens without a password</source>
        <translation>مشفّر، يُفتح دون كلمة مرور</translation>
    </message>
    <message>
        <source>protected by a user password</source>
        <translation>محمي بكلمة مرور المستخدم</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>File</source>
        <translation>الملف</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>الصفحات</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>التشفير</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>المؤلف</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>الموضوع</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>الكلمات المفتاحية</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>مُصلَح</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 بايت)</translation>
    </message>
    <message>
        <source>yes: the file is damaged, and was read through the copy the page engine repaired</source>
        <translation>نعم: الملف تالف، وقد قُرئ من خلال النسخة التي أصلحها محرك الصفحات</translation>
    </message>
    <message>
        <source>no</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>جارٍ قراءة %1</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>جارٍ قراءة %1</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No encryption.</extracomment>
        <translation>لا يوجد</translation>
    </message>
</context>
<context>
    <name>CliInterrupt</name>
    <message>
        <source>stopping after the step in progress (press Ctrl+C again to stop at once)</source>
        <translation>سيتوقف بعد الخطوة الجارية (اضغط Ctrl+C مرة أخرى للتوقف فورًا)</translation>
    </message>
    <message>
        <source>stopped at once; the unfinished output was removed</source>
        <translation>توقف فورًا؛ وأُزيل الملف الناتج غير المكتمل</translation>
    </message>
</context>
<context>
    <name>CliMain</name>
    <message>
        <source>%1: this argument is not UTF-8 text; as a name it would change on its way through the program and name another file, or none (rename the file, for example with convmv)</source>
        <translation>%1: هذا الوسيط ليس نصًا بترميز UTF-8؛ وإن كان اسمًا فسيتغير في طريقه عبر البرنامج ويسمّي ملفًا آخر أو لا يسمّي شيئًا (أعد تسمية الملف، بالأداة convmv مثلًا)</translation>
    </message>
    <message>
        <source>%1: the current folder&apos;s name is not UTF-8 text, so names in it would change on their way through the program; give whole paths, or run from another folder</source>
        <translation>%1: اسم المجلد الحالي ليس نصًا بترميز UTF-8، فستتغير الأسماء التي فيه في طريقها عبر البرنامج؛ أعطِ مسارات كاملة، أو شغّل البرنامج من مجلد آخر</translation>
    </message>
</context>
<context>
    <name>CliMerge</name>
    <message>
        <source>Reading</source>
        <translation>القراءة</translation>
    </message>
    <message>
        <source>Reading file %1: %2</source>
        <translation>جارٍ قراءة الملف %1: %2</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>جارٍ قراءة %1</translation>
    </message>
    <message>
        <source>%1 (pages &quot;%2&quot;)</source>
        <translation>%1 (الصفحات &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>no folder of that name to search</source>
        <translation>لا يوجد مجلد بهذا الاسم للبحث فيه</translation>
    </message>
    <message>
        <source>searching %1</source>
        <translation>جارٍ البحث في %1</translation>
    </message>
    <message>
        <source>the output exists already; nothing was written (give --overwrite to replace it)</source>
        <translation>الملف الناتج موجود بالفعل؛ لم يُكتب شيء (أعطِ --overwrite لاستبداله)</translation>
    </message>
    <message>
        <source>the pages chosen take none of the file&apos;s pages (for example, the even pages of a one-page file)</source>
        <translation>الصفحات المختارة لا تشمل أي صفحة من صفحات الملف (مثل الصفحات الزوجية لملف من صفحة واحدة)</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>الدمج</translation>
    </message>
    <message numerus="yes">
        <source>Merging %n files</source>
        <translation>
            <numerusform>جارٍ دمج %n ملف</numerusform>
            <numerusform>جارٍ دمج %n ملف</numerusform>
            <numerusform>جارٍ دمج %n ملف</numerusform>
            <numerusform>جارٍ دمج %n ملفات</numerusform>
            <numerusform>جارٍ دمج %n ملفًا</numerusform>
            <numerusform>جارٍ دمج %n ملف</numerusform>
        </translation>
    </message>
    <message>
        <source>stopped: %1 was not written</source>
        <translation>توقف: لم يُكتب %1</translation>
    </message>
</context>
<context>
    <name>CliPassword</name>
    <message>
        <source>stopped while waiting for it</source>
        <translation>توقف أثناء انتظاره</translation>
    </message>
    <message>
        <source>it holds more than %1 bytes; a password file holds one password a line, each of at most %2 bytes</source>
        <translation>يحتوي على أكثر من %1 بايت؛ وملف كلمات المرور يحتوي على كلمة مرور في كل سطر، لا تتجاوز كل منها %2 بايت</translation>
    </message>
    <message>
        <source>its first line</source>
        <translation>سطره الأول</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>السطر %1</translation>
    </message>
    <message>
        <source>%1 is longer than %2 bytes, the longest password a PDF file takes</source>
        <translation>%1 أطول من %2 بايت، وهو أطول كلمة مرور يقبلها ملف PDF</translation>
    </message>
    <message>
        <source>%1 holds a zero byte, which no password can carry</source>
        <translation>%1 يحتوي على بايت صفري، ولا يمكن لأي كلمة مرور أن تحمله</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text; passwords are read as UTF-8</source>
        <translation>%1 ليس نصًا بترميز UTF-8؛ تُقرأ كلمات المرور بترميز UTF-8</translation>
    </message>
    <message>
        <source>what was typed is not UTF-8 text, or holds a zero byte, and cannot be taken as a password</source>
        <translation>ما كُتب ليس نصًا بترميز UTF-8 أو يحتوي على بايت صفري، ولا يمكن اعتماده كلمة مرور</translation>
    </message>
    <message>
        <source>the password file cannot be read: %1</source>
        <translation>تتعذر قراءة ملف كلمات المرور: %1</translation>
    </message>
    <message>
        <source>New password for the output: </source>
        <translation>كلمة المرور الجديدة للملف الناتج: </translation>
    </message>
    <message>
        <source>The new password once more: </source>
        <translation>كلمة المرور الجديدة مرة أخرى: </translation>
    </message>
    <message>
        <source>no password was typed for the output</source>
        <translation>لم تُكتب كلمة مرور للملف الناتج</translation>
    </message>
    <message>
        <source>the two passwords typed differ</source>
        <translation>كلمتا المرور المكتوبتان مختلفتان</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>الدخل القياسي</translation>
    </message>
    <message>
        <source>%1: opened with a password given before</source>
        <translation>%1: فُتح بكلمة مرور أُعطيت من قبل</translation>
    </message>
    <message>
        <source>Password for %1: </source>
        <translation>كلمة المرور لـ %1: </translation>
    </message>
    <message>
        <source>that password does not open the file</source>
        <translation>كلمة المرور هذه لا تفتح الملف</translation>
    </message>
    <message>
        <source>the password could not be tried on the file</source>
        <translation>تعذّرت تجربة كلمة المرور على الملف</translation>
    </message>
    <message>
        <source>stopped while trying its passwords</source>
        <translation>توقف أثناء تجربة كلمات المرور الخاصة به</translation>
    </message>
    <message>
        <source>none of the passwords in %1 opens it</source>
        <translation>لا تفتحه أي من كلمات المرور في %1</translation>
    </message>
    <message>
        <source>the file needs a password; give it with --input-password-file PATH (no terminal to ask on)</source>
        <translation>يحتاج الملف إلى كلمة مرور؛ أعطها باستخدام --input-password-file PATH (لا توجد طرفية للسؤال فيها)</translation>
    </message>
    <message>
        <source>stopped while asking for its password</source>
        <translation>توقف أثناء السؤال عن كلمة مروره</translation>
    </message>
    <message>
        <source>the file needs a password; none was given that opens it</source>
        <translation>يحتاج الملف إلى كلمة مرور؛ ولم تُعطَ كلمة مرور تفتحه</translation>
    </message>
</context>
<context>
    <name>CliRun</name>
    <message>
        <source>writing %1</source>
        <translation>جارٍ كتابة %1</translation>
    </message>
    <message numerus="yes">
        <source>joining %n files</source>
        <translation>
            <numerusform>جارٍ ضم %n ملف</numerusform>
            <numerusform>جارٍ ضم %n ملف</numerusform>
            <numerusform>جارٍ ضم %n ملف</numerusform>
            <numerusform>جارٍ ضم %n ملفات</numerusform>
            <numerusform>جارٍ ضم %n ملفًا</numerusform>
            <numerusform>جارٍ ضم %n ملف</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: joining %n files</source>
        <translation>
            <numerusform>%1: جارٍ ضم %n ملف</numerusform>
            <numerusform>%1: جارٍ ضم %n ملف</numerusform>
            <numerusform>%1: جارٍ ضم %n ملف</numerusform>
            <numerusform>%1: جارٍ ضم %n ملفات</numerusform>
            <numerusform>%1: جارٍ ضم %n ملفًا</numerusform>
            <numerusform>%1: جارٍ ضم %n ملف</numerusform>
        </translation>
    </message>
    <message>
        <source>pages</source>
        <translation>صفحة</translation>
    </message>
    <message>
        <source>%1: writing %2</source>
        <translation>%1: جارٍ كتابة %2</translation>
    </message>
</context>
<context>
    <name>CliShell</name>
    <message>
        <source>the file cannot be opened</source>
        <translation>يتعذر فتح الملف</translation>
    </message>
</context>
<context>
    <name>CliSplit</name>
    <message>
        <source>the file carries encryption, and no unprotected copy of it could be made to split</source>
        <translation>الملف مشفّر، وتعذّر إنشاء نسخة غير محمية منه لتقسيمها</translation>
    </message>
    <message numerus="yes">
        <source> (and %n more such)</source>
        <translation>
            <numerusform> (و%n آخر من هذا النوع)</numerusform>
            <numerusform> (و%n آخر من هذا النوع)</numerusform>
            <numerusform> (و%n آخران من هذا النوع)</numerusform>
            <numerusform> (و%n أخرى من هذا النوع)</numerusform>
            <numerusform> (و%n آخر من هذا النوع)</numerusform>
            <numerusform> (و%n آخر من هذا النوع)</numerusform>
        </translation>
    </message>
    <message>
        <source>an output of this split exists already%1; nothing was written (give --overwrite to replace)</source>
        <translation>أحد الملفات الناتجة عن هذا التقسيم موجود بالفعل%1؛ لم يُكتب شيء (أعطِ --overwrite للاستبدال)</translation>
    </message>
    <message numerus="yes">
        <source> (and %n more outputs this split may write)</source>
        <translation>
            <numerusform> (و%n ملف ناتج آخر قد يكتبه هذا التقسيم)</numerusform>
            <numerusform> (و%n ملف ناتج آخر قد يكتبه هذا التقسيم)</numerusform>
            <numerusform> (و%n ملف ناتج آخر قد يكتبه هذا التقسيم)</numerusform>
            <numerusform> (و%n ملفات ناتجة أخرى قد يكتبها هذا التقسيم)</numerusform>
            <numerusform> (و%n ملفًا ناتجًا آخر قد يكتبها هذا التقسيم)</numerusform>
            <numerusform> (و%n ملف ناتج آخر قد يكتبها هذا التقسيم)</numerusform>
        </translation>
    </message>
    <message>
        <source>not written: the page engine wrote nothing</source>
        <translation>لم يُكتب: لم يكتب محرك الصفحات شيئًا</translation>
    </message>
    <message>
        <source>not written: %1</source>
        <translation>لم يُكتب: %1</translation>
    </message>
    <message>
        <source>appeared during the split and was not replaced</source>
        <translation>ظهر أثناء التقسيم ولم يُستبدل</translation>
    </message>
    <message numerus="yes">
        <source>stopped: %n output(s) written</source>
        <translation>
            <numerusform>توقف: كُتب %n ملف ناتج</numerusform>
            <numerusform>توقف: كُتب %n ملف ناتج</numerusform>
            <numerusform>توقف: كُتب %n ملف ناتج</numerusform>
            <numerusform>توقف: كُتبت %n ملفات ناتجة</numerusform>
            <numerusform>توقف: كُتب %n ملفًا ناتجًا</numerusform>
            <numerusform>توقف: كُتب %n ملف ناتج</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n output(s) written</source>
        <translation>
            <numerusform>كُتب %n ملف ناتج</numerusform>
            <numerusform>كُتب %n ملف ناتج</numerusform>
            <numerusform>كُتب %n ملف ناتج</numerusform>
            <numerusform>كُتبت %n ملفات ناتجة</numerusform>
            <numerusform>كُتب %n ملفًا ناتجًا</numerusform>
            <numerusform>كُتب %n ملف ناتج</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>جارٍ قراءة %1</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>جارٍ قراءة %1</translation>
    </message>
    <message>
        <source>%1: %2 pages, %3</source>
        <translation>%1: %2 صفحة، %3</translation>
    </message>
    <message>
        <source>Splitting</source>
        <translation>التقسيم</translation>
    </message>
</context>
<context>
    <name>DescriptionFields</name>
    <message>
        <source>PDF File &amp;Description</source>
        <translation>&amp;وصف ملف PDF</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <translation>الع&amp;نوان:</translation>
    </message>
    <message>
        <source>Autho&amp;r:</source>
        <translation>المؤل&amp;ف:</translation>
    </message>
    <message>
        <source>Sub&amp;ject:</source>
        <translation>المو&amp;ضوع:</translation>
    </message>
    <message>
        <source>Ke&amp;ywords:</source>
        <translation>الكلمات المفتاح&amp;ية:</translation>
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
        <translation>تقسيم ملفات PDF ودمجها</translation>
    </message>
    <message>
        <source>Split one PDF file into several, or merge several PDF files into one</source>
        <translation>تقسيم ملف PDF إلى عدة ملفات، أو دمج عدة ملفات PDF في ملف واحد</translation>
    </message>
    <message>
        <source>PDF;split;merge;pages;join;</source>
        <extracomment>Search words separated by semicolons, ending in one; English words may stay among them.</extracomment>
        <translation>PDF;تقسيم;دمج;صفحات;ضم;split;merge;</translation>
    </message>
</context>
<context>
    <name>FramelessDialog</name>
    <message>
        <source>Minimize the application</source>
        <translation>تصغير التطبيق</translation>
    </message>
    <message>
        <source>Close the application</source>
        <translation>إغلاق التطبيق</translation>
    </message>
    <message>
        <source>Restore the application</source>
        <translation>استعادة حجم التطبيق</translation>
    </message>
    <message>
        <source>Maximize the application</source>
        <translation>تكبير التطبيق</translation>
    </message>
</context>
<context>
    <name>InspectTexts</name>
    <message>
        <source>Selected PDF file is not found</source>
        <translation>لم يُعثر على ملف PDF المحدد</translation>
    </message>
    <message>
        <source>Selected file is not PDF file</source>
        <translation>الملف المحدد ليس ملف PDF</translation>
    </message>
    <message>
        <source>Selected PDF file format is not supported by the software.</source>
        <translation>صيغة ملف PDF المحدد غير مدعومة في البرنامج.</translation>
    </message>
    <message>
        <source>Selected PDF file has no pages.</source>
        <translation>لا يحتوي ملف PDF المحدد على أي صفحة.</translation>
    </message>
    <message>
        <source>Please enter the password.</source>
        <translation>يرجى إدخال كلمة المرور.</translation>
    </message>
    <message>
        <source>Please enter valid password.</source>
        <translation>يرجى إدخال كلمة مرور صحيحة.</translation>
    </message>
</context>
<context>
    <name>ManPage</name>
    <message>
        <source>NAME</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>split one PDF file into several, or merge several into one</source>
        <translation>تقسيم ملف PDF إلى عدة ملفات، أو دمج عدة ملفات في ملف واحد</translation>
    </message>
    <message>
        <source>SYNOPSIS</source>
        <translation>الملخص</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>.B velumarc
is a desktop wizard. Its start page offers to split one PDF file (by a number
of pages per output, by size, by page ranges, or into the even or odd pages)
or to merge several PDF files, each with the pages chosen for it.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>.B velumarc
مساعد لسطح المكتب. تعرض صفحة البدء فيه تقسيم ملف PDF واحد (حسب عدد الصفحات
في كل ملف ناتج، أو حسب الحجم، أو حسب نطاقات الصفحات، أو إلى الصفحات الزوجية
أو الفردية) أو دمج عدة ملفات PDF، كل منها بالصفحات المختارة له.</translation>
    </message>
    <message>
        <source>Given one PDF file, it opens the split path with that file. Given several, it
opens the merge list with the files added in the order given.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>إذا أُعطي ملف PDF واحد، فتح مسار التقسيم بذلك الملف. وإذا أُعطي عدة ملفات،
فتح قائمة الدمج وقد أُضيفت إليها الملفات بالترتيب المعطى.</translation>
    </message>
    <message>
        <source>Only one copy runs at a time.</source>
        <translation>لا تعمل إلا نسخة واحدة منه في كل مرة.</translation>
    </message>
    <message>
        <source>FILES</source>
        <translation>الملفات</translation>
    </message>
    <message>
        <source>The help document shown by the Help menu.</source>
        <translation>مستند التعليمات الذي تعرضه قائمة «مساعدة».</translation>
    </message>
    <message>
        <source>split and merge PDF files from a shell</source>
        <translation>تقسيم ملفات PDF ودمجها من الصدفة</translation>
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
يفعل من الصدفة ما يفعله المساعد
.BR velumarc (1)
فيقسّم ملف PDF واحدًا إلى عدة ملفات ويدمج عدة ملفات في ملف واحد، بالفحوص
نفسها والرسائل نفسها وأسماء الملفات الناتجة نفسها والملفات الناتجة نفسها. ولا
يحتاج إلى شاشة، ويمكن تشغيله بجانب المساعد وبجانب نسخ أخرى منه.</translation>
    </message>
    <message>
        <source>COMMANDS</source>
        <translation>الأوامر</translation>
    </message>
    <message>
        <source>Shows the page count, the size, the encryption state, and the Title, Author,
Subject and Keywords of each file. A damaged file is read through the copy
the page engine repairs, and says so.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>يعرض عدد الصفحات والحجم وحالة التشفير والعنوان والمؤلف والموضوع والكلمات
المفتاحية لكل ملف. ويُقرأ الملف التالف من خلال النسخة التي يصلحها محرك
الصفحات، مع الإشارة إلى ذلك.</translation>
    </message>
    <message>
        <source>Splits \fIFILE\fR in one of six ways:</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>يقسّم \fIFILE\fR بإحدى ست طرق:</translation>
    </message>
    <message>
        <source>outputs of \fIN\fR pages each, the last one with the pages left; \fIN\fR is
written in digits only;</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>ملفات ناتجة في كل منها \fIN\fR صفحة، وفي الأخير ما تبقى من الصفحات؛ ويُكتب
\fIN\fR بالأرقام فقط؛</translation>
    </message>
    <message>
        <source>outputs of about \fIKB\fR kilobytes each: each goes just beyond the size;
\fIKB\fR is written in digits, with at most one decimal point (&quot;1.5&quot;);</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>ملفات ناتجة حجم كل منها نحو \fIKB\fR كيلوبايت: يتجاوز كل منها الحجم بقليل؛
ويُكتب \fIKB\fR بالأرقام، مع فاصلة عشرية واحدة على الأكثر (&quot;1.5&quot;)؛</translation>
    </message>
    <message>
        <source>one output per group of \fITEXT\fR. A group ends in a semicolon; its pages
are joined by commas; a span is \fIFIRST\fB\-\fILAST\fR and may go down.
&quot;4;8;&quot; makes two outputs, with page 4 and with page 8; &quot;1\-3;5,7;&quot; makes one
with pages 1 to 3 and one with pages 5 and 7. The last semicolon may be left
out, and blanks may stand around the numbers: &quot; 1\-3 ; 5&quot; is &quot;1\-3;5;&quot;. Every group
names a page;</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>ملف ناتج لكل مجموعة من \fITEXT\fR. تنتهي المجموعة بفاصلة منقوطة؛ وتفصل
الفواصل بين صفحاتها؛ والنطاق \fIFIRST\fB\-\fILAST\fR ويجوز أن يكون تنازليًا.
&quot;4;8;&quot; ينتج ملفين، فيهما الصفحة 4 والصفحة 8؛ و&quot;1\-3;5,7;&quot; ينتج ملفًا فيه
الصفحات من 1 إلى 3 وملفًا فيه الصفحتان 5 و7. ويجوز حذف الفاصلة المنقوطة
الأخيرة، ووضع مسافات حول الأرقام: &quot; 1\-3 ; 5&quot; هو &quot;1\-3;5;&quot;. وكل مجموعة
تسمّي صفحة؛</translation>
    </message>
    <message>
        <source>a new output at every page that a bookmark of \fILEVEL\fR or above leads to
(1 is the top level), taken in page order; the pages before the first such
page make an output of their own. Several bookmarks on one page start one
output; bookmarks that lead to no page of the file start none. Each output
keeps its own bookmarks;</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>ملف ناتج جديد عند كل صفحة تقود إليها إشارة مرجعية من المستوى \fILEVEL\fR أو
أعلى (1 هو المستوى الأعلى)، بترتيب الصفحات؛ والصفحات التي تسبق أول صفحة كهذه
تكوّن ملفًا ناتجًا مستقلًا. وعدة إشارات مرجعية على صفحة واحدة تبدأ ملفًا ناتجًا
واحدًا؛ والإشارات المرجعية التي لا تقود إلى أي صفحة من الملف لا تبدأ شيئًا.
ويحتفظ كل ملف ناتج بإشاراته المرجعية؛</translation>
    </message>
    <message>
        <source>one output with the even or the odd pages.</source>
        <translation>ملف ناتج واحد بالصفحات الزوجية أو الفردية.</translation>
    </message>
    <message>
        <source>Numbered outputs are named after the output name without &quot;.pdf&quot;, a dot, the
index counted from 0 and &quot;.pdf&quot;: Split.0.pdf, Split.1.pdf and so on. The
outputs of a split by bookmarks add a blank and the title of the bookmark that
starts them before &quot;.pdf&quot;, with the characters that a file name on Linux or
Windows cannot hold left out and at most 100 characters kept:
&quot;Split.3 Utilities.pdf&quot;. The even and odd pages go to the output name itself.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>تُسمّى الملفات الناتجة المرقمة باسم الملف الناتج دون &quot;.pdf&quot;، ثم نقطة، ثم الرقم
بدءًا من 0، ثم &quot;.pdf&quot;: Split.0.pdf وSplit.1.pdf وهكذا. وتضيف الملفات الناتجة
عن التقسيم حسب الإشارات المرجعية قبل &quot;.pdf&quot; مسافة وعنوان الإشارة المرجعية التي
تبدأ بها، مع حذف الأحرف التي لا يمكن أن يحملها اسم ملف في Linux أو Windows
والاحتفاظ بمئة حرف على الأكثر: &quot;Split.3 Utilities.pdf&quot;. أما الصفحات الزوجية
والفردية فتذهب إلى اسم الملف الناتج نفسه.</translation>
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
        <translation>يدمج العناصر في ملف واحد بالترتيب المعطى. والعنصر هو \fIFILE\fR بكل صفحاته،
أو \fIFILE\fB:\fICHOICE\fR ببعضها: \fBeven\fR أو \fBodd\fR أو قائمة نطاقات
ينتهي كل منها بفاصلة منقوطة (&quot;1\-3;7\-9;&quot;) أو قائمة صفحات تنتهي كل منها
بفاصلة (&quot;2,4,5,&quot;)؛ وكما في التقسيم، يجوز حذف العلامة الأخيرة ووضع مسافات حول
الأرقام. ضع العنصر الذي يحتوي على فاصلة منقوطة بين علامتي اقتباس في الصدفة.
والملف المعطى مرتين يُدمج مرتين. ويلزم ملفان على الأقل.</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>الخيارات</translation>
    </message>
    <message>
        <source>Every command</source>
        <translation>كل الأوامر</translation>
    </message>
    <message>
        <source>Passwords for protected input files, one per line; each is tried on every
input that asks for one. \fIPATH\fR &quot;\-&quot; reads standard input. Without it a
password is asked for on the terminal, without echo, when standard input and
standard error are one; otherwise the run stops, naming the file.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>كلمات مرور الملفات المدخلة المحمية، واحدة في كل سطر؛ وتُجرَّب كل منها على كل
ملف مدخل يطلب كلمة مرور. و\fIPATH\fR &quot;\-&quot; يقرأ من الدخل القياسي. ودونه تُطلب
كلمة المرور في الطرفية دون إظهارها، إذا كان الدخل القياسي والخطأ القياسي
طرفية؛ وإلا توقف التشغيل مع ذكر الملف.</translation>
    </message>
    <message>
        <source>No progress, and no list of the files written.</source>
        <translation>لا تقدّم، ولا قائمة بالملفات المكتوبة.</translation>
    </message>
    <message>
        <source>Say what is done, step by step, on standard error.</source>
        <translation>عرض ما يجري خطوة بخطوة على الخطأ القياسي.</translation>
    </message>
    <message>
        <source>Show the options of the command.</source>
        <translation>عرض خيارات الأمر.</translation>
    </message>
    <message>
        <source>One JSON array with an object for each file: \fBfile\fR, \fBpages\fR,
\fBbytes\fR, \fBsize\fR, \fBencryption\fR (&quot;none&quot;, &quot;owner\-password\-only&quot; or
&quot;user\-password&quot;), \fBtitle\fR, \fBauthor\fR, \fBsubject\fR, \fBkeywords\fR
and \fBrepaired\fR; a file that cannot be read has \fBfile\fR and \fBerror\fR.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>مصفوفة JSON واحدة فيها كائن لكل ملف: \fBfile\fR و\fBpages\fR و\fBbytes\fR
و\fBsize\fR و\fBencryption\fR (&quot;none&quot; أو &quot;owner\-password\-only&quot; أو
&quot;user\-password&quot;) و\fBtitle\fR و\fBauthor\fR و\fBsubject\fR و\fBkeywords\fR
و\fBrepaired\fR؛ والملف الذي تتعذر قراءته له \fBfile\fR و\fBerror\fR.</translation>
    </message>
    <message>
        <source>Where the outputs go; the current folder by default.</source>
        <translation>مكان الملفات الناتجة؛ والافتراضي هو المجلد الحالي.</translation>
    </message>
    <message>
        <source>The output name, ending in &quot;.pdf&quot;; Split.pdf by default. It is a name, not a
path: it holds no &quot;/&quot; (the folder is given with \fB\-o\fR).</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>اسم الملف الناتج، منتهيًا بـ &quot;.pdf&quot;؛ والافتراضي Split.pdf. وهو اسم لا مسار: فلا
يحتوي على &quot;/&quot; (ويُحدَّد المجلد بـ \fB\-o\fR).</translation>
    </message>
    <message>
        <source>Protect the outputs with the password that opened \fIFILE\fR.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>حماية الملفات الناتجة بكلمة المرور التي فتحت \fIFILE\fR.</translation>
    </message>
    <message>
        <source>Protect the outputs with the password on the first line of \fIPATH\fR (&quot;\-&quot;
reads standard input, and on a terminal asks twice without echo). Without
this option or \fB\-\-keep\-password\fR the outputs get no password.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>حماية الملفات الناتجة بكلمة المرور الموجودة في السطر الأول من \fIPATH\fR
(&quot;\-&quot; يقرأ من الدخل القياسي، ويسأل في الطرفية مرتين دون إظهار). ودون هذا الخيار
أو \fB\-\-keep\-password\fR لا تُحمى الملفات الناتجة بكلمة مرور.</translation>
    </message>
    <message>
        <source>Add the PDF files found in \fIFOLDER\fR and the folders below it, in name
order with numbers compared as numbers (Split.2.pdf before Split.10.pdf), at
this place of the list, as the wizard&apos;s Add Folder does; a file
listed already is not added again.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>إضافة ملفات PDF الموجودة في \fIFOLDER\fR والمجلدات التي تحته، مرتبة حسب الاسم
مع مقارنة الأرقام بوصفها أرقامًا (Split.2.pdf قبل Split.10.pdf)، في هذا الموضع
من القائمة، كما يفعل «إضافة مجلد» في المساعد؛ ولا يُضاف ملف مدرج من قبل مرة
أخرى.</translation>
    </message>
    <message>
        <source>The merged file; Merge.pdf in the current folder by default.</source>
        <translation>الملف المدمج؛ والافتراضي Merge.pdf في المجلد الحالي.</translation>
    </message>
    <message>
        <source>Put a bookmark named after each file over its pages, as the wizard&apos;s
&quot;Add a bookmark for each file&quot; does; the files&apos; own bookmarks go beneath it.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>وضع إشارة مرجعية باسم كل ملف فوق صفحاته، كما يفعل «إضافة إشارة مرجعية لكل
ملف» في المساعد؛ وتأتي الإشارات المرجعية الخاصة بالملفات تحتها.</translation>
    </message>
    <message>
        <source>After each file whose chosen pages are odd in number, add a blank page of the
size and rotation of its last chosen page, the last file included, so that
every file starts on an odd page of the output when printed on both sides, as
the wizard&apos;s &quot;Add a blank page after each file with an odd number of pages&quot;
does. The blank pages carry no bookmark and no link.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>بعد كل ملف عدد صفحاته المختارة فردي، إضافة صفحة فارغة بحجم آخر صفحة مختارة منه
واتجاهها، بما في ذلك الملف الأخير، ليبدأ كل ملف بصفحة فردية من الملف الناتج عند
الطباعة على الوجهين، كما يفعل «إضافة صفحة فارغة بعد كل ملف عدد صفحاته فردي»
في المساعد. ولا تحمل الصفحات الفارغة أي إشارة مرجعية أو رابط.</translation>
    </message>
    <message>
        <source>Protect the output with the password on the first line of \fIPATH\fR, as
for split.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>حماية الملف الناتج بكلمة المرور الموجودة في السطر الأول من \fIPATH\fR، كما في
التقسيم.</translation>
    </message>
    <message>
        <source>split and merge</source>
        <translation>split وmerge</translation>
    </message>
    <message>
        <source>The outputs&apos; description. For a split, fields not given keep the source&apos;s
own. A merge writes no description of its own: its output gets one only when
one of these options is given, and then only the fields given (the others
are left empty).</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>وصف الملفات الناتجة. في التقسيم تبقى الحقول غير المعطاة كما في الملف المصدر.
ولا يكتب الدمج وصفًا خاصًا به: فلا يحصل ملفه الناتج على وصف إلا إذا أُعطي أحد
هذه الخيارات، وعندئذ بالحقول المعطاة فقط (وتبقى الأخرى فارغة).</translation>
    </message>
    <message>
        <source>Write no description into the outputs.</source>
        <translation>عدم كتابة أي وصف في الملفات الناتجة.</translation>
    </message>
    <message>
        <source>Replace outputs that exist already. Without it, a run that would replace a
file stops before it writes anything and names the file; a split by size,
which learns its number of outputs only as it runs, counts every output it
could make. No output ever replaces a folder, or the file being split.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>استبدال الملفات الناتجة الموجودة بالفعل. ودونه يتوقف التشغيل الذي سيستبدل ملفًا
قبل أن يكتب أي شيء ويذكر الملف؛ والتقسيم حسب الحجم، الذي لا يعرف عدد ملفاته
الناتجة إلا أثناء التشغيل، يحسب كل ملف ناتج يمكن أن ينشئه. ولا يحل أي ملف ناتج
أبدًا محل مجلد أو محل الملف الجاري تقسيمه.</translation>
    </message>
    <message>
        <source>PASSWORDS</source>
        <translation>كلمات المرور</translation>
    </message>
    <message>
        <source>Passwords are never taken as arguments, where the process list would show
them: an option such as \fB\-\-password\fR is refused with a usage error. An
existing output is only ever replaced by a complete new file.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>لا تُقبل كلمات المرور وسائطَ أبدًا، إذ ستظهرها قائمة العمليات: فيُرفض خيار مثل
\fB\-\-password\fR بخطأ في الاستخدام. ولا يُستبدل الملف الناتج الموجود إلا بملف
جديد كامل.</translation>
    </message>
    <message>
        <source>A password is taken exactly as its line holds it: only the line end (&quot;\\n&quot; or
&quot;\\r\\n&quot;) is removed, blanks around it stay. A line is UTF-8 text of at most
127 bytes (the longest password a PDF file takes) without a zero byte;
a file with a line of another kind is refused, naming the line, and so is
an input password file of more than 1 MiB. A password file may be a pipe:
Ctrl+C ends the wait for its writer.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>تؤخذ كلمة المرور كما يحملها سطرها تمامًا: لا يُزال إلا نهاية السطر (&quot;\\n&quot; أو
&quot;\\r\\n&quot;)، وتبقى المسافات حولها. والسطر نص بترميز UTF-8 لا يتجاوز 127 بايت (أطول
كلمة مرور يقبلها ملف PDF) ولا يحتوي على بايت صفري؛ ويُرفض الملف الذي فيه سطر
من نوع آخر مع ذكر السطر، وكذلك ملف كلمات مرور المدخلات الذي يزيد على 1 MiB.
ويجوز أن يكون ملف كلمات المرور أنبوبًا: ينهي Ctrl+C انتظار الكاتب إليه.</translation>
    </message>
    <message>
        <source>FILE NAMES</source>
        <translation>أسماء الملفات</translation>
    </message>
    <message>
        <source>Names are read as UTF-8 text. A name that is not (Latin-1 bytes from an old
archive, say) would change on its way through the program and name another
file, so it is refused: given as an argument, with a usage error; met by
\fB\-\-folder\fR, with a failure before anything is written. Either way the
name is shown with each byte that does not decode written as \\xNN.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>تُقرأ الأسماء نصًا بترميز UTF-8. والاسم الذي ليس كذلك (بايتات Latin-1 من أرشيف
قديم مثلًا) سيتغير في طريقه عبر البرنامج ويسمّي ملفًا آخر، لذا يُرفض: إن أُعطي
وسيطًا فبخطأ في الاستخدام؛ وإن صادفه \fB\-\-folder\fR فبفشل قبل كتابة أي شيء.
وفي الحالتين يُعرض الاسم وكل بايت لا يمكن فك ترميزه مكتوب بالشكل \\xNN.</translation>
    </message>
    <message>
        <source>INTERRUPTING</source>
        <translation>المقاطعة</translation>
    </message>
    <message>
        <source>Ctrl+C (or SIGTERM) stops a run as the wizard&apos;s Stop does: it ends after the
step in progress, and the outputs finished so far stay. A merge stopped
before its output is being written writes none; one stopped while the output
is written finishes it whole. A second Ctrl+C ends the program at once: the file being
written is removed. Either way nothing half\-written is left, and the exit
status is 130 (143 for SIGTERM).</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>يوقف Ctrl+C (أو SIGTERM) التشغيل كما يفعل «إيقاف» في المساعد: ينتهي بعد الخطوة
الجارية، وتبقى الملفات الناتجة التي اكتملت حتى ذلك الحين. والدمج الذي يتوقف قبل
البدء بكتابة ملفه الناتج لا يكتب شيئًا؛ والذي يتوقف أثناء كتابة الملف الناتج
يكمله كله. ويُنهي Ctrl+C ثانٍ البرنامج فورًا: ويُزال الملف الجاري كتابته. وفي
الحالتين لا يبقى شيء مكتوب نصف كتابة، وحالة الخروج 130 (و143 مع SIGTERM).</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>المخرجات</translation>
    </message>
    <message>
        <source>The files written are listed on standard output, one per line. When
standard error is a terminal, it shows a progress bar with the pages done
and the file being written. Every failure is one line on standard error,
naming the file and the reason.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>تُدرج الملفات المكتوبة على الخرج القياسي، ملف في كل سطر. وإذا كان الخطأ القياسي
طرفية، عرض شريط تقدّم بالصفحات المنجزة والملف الجاري كتابته. وكل فشل سطر واحد على
الخطأ القياسي يذكر الملف والسبب.</translation>
    </message>
    <message>
        <source>EXIT STATUS</source>
        <translation>حالة الخروج</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>تم.</translation>
    </message>
    <message>
        <source>The work failed: an input could not be read, an output exists already, or
the page engine could not write an output.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>فشل العمل: تعذرت قراءة ملف مدخل، أو ملف ناتج موجود بالفعل، أو تعذر على محرك
الصفحات كتابة ملف ناتج.</translation>
    </message>
    <message>
        <source>The command line, or a value on it, is refused: the same checks as the
wizard&apos;s fields, such as a page number beyond the last page.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>رُفض سطر الأوامر أو قيمة فيه: بالفحوص نفسها التي تجريها حقول المساعد، مثل رقم
صفحة بعد الصفحة الأخيرة.</translation>
    </message>
    <message>
        <source>Stopped by Ctrl+C.</source>
        <translation>أوقفه Ctrl+C.</translation>
    </message>
    <message>
        <source>EXAMPLES</source>
        <translation>أمثلة</translation>
    </message>
    <message>
        <source>SEE ALSO</source>
        <translation>انظر أيضًا</translation>
    </message>
</context>
<context>
    <name>MergeListModel</name>
    <message>
        <source>File Name</source>
        <translation>اسم الملف</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>حجم الملف</translation>
    </message>
    <message>
        <source>No. of pages</source>
        <translation>عدد الصفحات</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>PDF Page Range</source>
        <translation>نطاق الصفحات</translation>
    </message>
</context>
<context>
    <name>MergeListPage</name>
    <message>
        <source>Help for Velumarc</source>
        <translation>تعليمات Velumarc</translation>
    </message>
    <message>
        <source>Click Next to continue the application</source>
        <translation>انقر «التالي» للمتابعة</translation>
    </message>
    <message>
        <source>Click Stop to stop the PDF merging process.</source>
        <translation>انقر «إيقاف» لإيقاف عملية دمج ملفات PDF.</translation>
    </message>
    <message>
        <source>Select PDF file(s) to merge and click Merge Setting button to specify PDF page range.</source>
        <translation>حدد ملفات PDF المراد دمجها وانقر زر إعدادات الدمج لتحديد نطاق الصفحات.</translation>
    </message>
    <message>
        <source>Help for the software</source>
        <translation>تعليمات البرنامج</translation>
    </message>
    <message>
        <source>PDF files to merge</source>
        <translation>ملفات PDF المراد دمجها</translation>
    </message>
    <message>
        <source>Number of files:</source>
        <translation>عدد الملفات:</translation>
    </message>
    <message>
        <source>Please wait while file is adding in the list.....</source>
        <translation>يرجى الانتظار، جارٍ إضافة الملف إلى القائمة...</translation>
    </message>
    <message>
        <source>Page Range Setting</source>
        <translation>إعداد نطاق الصفحات</translation>
    </message>
    <message>
        <source>Remove File</source>
        <translation>إزالة الملف</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>إزالة الكل</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>إي&amp;قاف</translation>
    </message>
    <message>
        <source>&amp;Select File(s)</source>
        <translation>ا&amp;ختيار ملفات</translation>
    </message>
    <message>
        <source>Add PDF file(s) to merge</source>
        <translation>إضافة ملفات PDF لدمجها</translation>
    </message>
    <message>
        <source>&amp;Add Folder</source>
        <translation>إضافة م&amp;جلد</translation>
    </message>
    <message>
        <source>Search PDF file(s) in selected folder</source>
        <translation>البحث عن ملفات PDF في المجلد المحدد</translation>
    </message>
    <message>
        <source>&amp;Remove File</source>
        <translation>إزالة الم&amp;لف</translation>
    </message>
    <message>
        <source>Remove selected PDF file(s) from the list</source>
        <translation>إزالة ملفات PDF المحددة من القائمة</translation>
    </message>
    <message>
        <source>R&amp;emove All</source>
        <translation>إزالة ال&amp;كل</translation>
    </message>
    <message>
        <source>Remove all PDF files from the list</source>
        <translation>إزالة كل ملفات PDF من القائمة</translation>
    </message>
    <message>
        <source>&amp;Page Range Setting</source>
        <translation>إعداد &amp;نطاق الصفحات</translation>
    </message>
    <message>
        <source>Click Page Range setting to select page range for the selected PDF file.</source>
        <translation>انقر «إعداد نطاق الصفحات» لتحديد نطاق صفحات ملف PDF المحدد.</translation>
    </message>
    <message>
        <source>&amp;UP</source>
        <translation>نقل لأ&amp;على</translation>
    </message>
    <message>
        <source>Click Up to move selected PDF file one position upwards in the list.</source>
        <translation>انقر «نقل لأعلى» لنقل ملف PDF المحدد موضعًا واحدًا إلى الأعلى في القائمة.</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>نقل لأ&amp;سفل</translation>
    </message>
    <message>
        <source>Click Down to move selected PDF file one position onwards in the list.</source>
        <translation>انقر «نقل لأسفل» لنقل ملف PDF المحدد موضعًا واحدًا إلى الأسفل في القائمة.</translation>
    </message>
    <message>
        <source>Move &amp;First</source>
        <translation>نقل إلى ال&amp;بداية</translation>
    </message>
    <message>
        <source>Click Move First to move selected PDF file to first position in the list.</source>
        <translation>انقر «نقل إلى البداية» لنقل ملف PDF المحدد إلى أول موضع في القائمة.</translation>
    </message>
    <message>
        <source>Move &amp;Last</source>
        <translation>نقل إلى النها&amp;ية</translation>
    </message>
    <message>
        <source>Click Move Last to move selected PDF file to last position in the list.</source>
        <translation>انقر «نقل إلى النهاية» لنقل ملف PDF المحدد إلى آخر موضع في القائمة.</translation>
    </message>
</context>
<context>
    <name>MergeOutputPage</name>
    <message>
        <source>Merge PDF files, step 2 of 2: where the merged file goes, its description and password</source>
        <translation>دمج ملفات PDF، الخطوة 2 من 2: موقع الملف المدمج ووصفه وكلمة مروره</translation>
    </message>
    <message>
        <source>Help for Velumarc</source>
        <translation>تعليمات Velumarc</translation>
    </message>
    <message>
        <source>Click Back to get on the previous page of the software</source>
        <translation>انقر «رجوع» للانتقال إلى الصفحة السابقة</translation>
    </message>
    <message>
        <source>Total number of PDF files to merge:</source>
        <translation>إجمالي عدد ملفات PDF المراد دمجها:</translation>
    </message>
    <message>
        <source>Add a bookmark for each &amp;file</source>
        <translation>إضافة إشارة مرجعية لكل م&amp;لف</translation>
    </message>
    <message>
        <source>Put the bookmarks of each file under one bookmark named after the file</source>
        <translation>وضع الإشارات المرجعية لكل ملف تحت إشارة مرجعية واحدة باسم الملف</translation>
    </message>
    <message>
        <source>Select output directory path to save the output PDF files</source>
        <translation>اختر مجلد الوجهة لحفظ ملف PDF الناتج</translation>
    </message>
    <message>
        <source>Select directory path to save output PDF file</source>
        <translation>اختر مجلدًا لحفظ ملف PDF الناتج</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>استعراض مجلد الوجهة</translation>
    </message>
    <message>
        <source>Output PDF file n&amp;ame:</source>
        <translation>&amp;اسم ملف PDF الناتج:</translation>
    </message>
    <message>
        <source>User Pass&amp;word (Require a password to open a document)</source>
        <translation>&amp;كلمة مرور المستخدم (مطلوبة لفتح المستند)</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>&amp;دمج</translation>
    </message>
    <message>
        <source>Click Merge to combine PDF documents into single PDF document</source>
        <translation>انقر «دمج» لجمع مستندات PDF في مستند PDF واحد</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>إي&amp;قاف</translation>
    </message>
    <message>
        <source>Click Stop to abort the PDF merging process.</source>
        <translation>انقر «إيقاف» لإلغاء عملية دمج ملفات PDF.</translation>
    </message>
    <message>
        <source>Please wait for the running process..</source>
        <translation>يرجى انتظار العملية الجارية...</translation>
    </message>
    <message>
        <source>file %1 of %2</source>
        <translation>الملف %1 من %2</translation>
    </message>
</context>
<context>
    <name>MergeSettingsDialog</name>
    <message>
        <source>PDF File Merge Setting</source>
        <translation>إعدادات دمج ملف PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Selected PDF file:</source>
        <translation>ملف PDF المحدد:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Page ranges</source>
        <translation>نطاقات الصفحات</translation>
    </message>
    <message>
        <source>From Page</source>
        <translation>من الصفحة</translation>
    </message>
    <message>
        <source>To Page</source>
        <translation>إلى الصفحة</translation>
    </message>
    <message>
        <source>Add page range in the list</source>
        <translation>إضافة نطاق صفحات إلى القائمة</translation>
    </message>
    <message>
        <source>Remove page range from the list</source>
        <translation>إزالة نطاق الصفحات من القائمة</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>الصفحات</translation>
    </message>
    <message>
        <source>Invert pages selection in the list</source>
        <translation>عكس تحديد الصفحات في القائمة</translation>
    </message>
    <message>
        <source>DeSelect pages in the list</source>
        <translation>إلغاء تحديد الصفحات في القائمة</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;موافق</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>إل&amp;غاء</translation>
    </message>
    <message>
        <source>A&amp;ll Pages</source>
        <translation>&amp;كل الصفحات</translation>
    </message>
    <message>
        <source>Select &amp;Even Pages</source>
        <translation>تحديد الصفحات الزو&amp;جية</translation>
    </message>
    <message>
        <source>Select O&amp;dd Pages</source>
        <translation>تحديد الصفحات ال&amp;فردية</translation>
    </message>
    <message>
        <source>Appl&amp;y this setting to all PDF file(s)</source>
        <translation>&amp;تطبيق هذا الإعداد على كل ملفات PDF</translation>
    </message>
    <message>
        <source>Select Page &amp;Range</source>
        <translation>تحديد ن&amp;طاق الصفحات</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>م&amp;ن:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>إ&amp;لى:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>إ&amp;ضافة</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>إ&amp;زالة</translation>
    </message>
    <message>
        <source>Select &amp;PDF File Pages</source>
        <translation>تحديد &amp;صفحات ملف PDF</translation>
    </message>
    <message>
        <source>&amp;Invert Selection</source>
        <translation>&amp;عكس التحديد</translation>
    </message>
    <message>
        <source>De&amp;select All</source>
        <translation>إلغاء ت&amp;حديد الكل</translation>
    </message>
</context>
<context>
    <name>MergeTexts</name>
    <message>
        <source>Add PDF file(s) in the list to do the %1 operation</source>
        <translation>أضف ملفات PDF إلى القائمة لتنفيذ العملية «%1».</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>نقل لأعلى</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>نقل لأسفل</translation>
    </message>
    <message>
        <source>Move First</source>
        <translation>نقل إلى البداية</translation>
    </message>
    <message>
        <source>Move Last</source>
        <translation>نقل إلى النهاية</translation>
    </message>
    <message>
        <source>Merging process of PDF files has been completed.Output PDF file location is:&lt;br&gt;&lt;a href=&apos;%1&apos;&gt;%2&lt;/a&gt;</source>
        <translation>اكتمل دمج ملفات PDF. موقع ملف PDF الناتج:&lt;br&gt;&lt;a href=&apos;%1&apos;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The pages chosen for these PDF files take none of their pages (for example, the even pages of a one-page file). Please change their merge settings:
</source>
        <translation>الصفحات المختارة لملفات PDF هذه لا تشمل أيًّا من صفحاتها (مثل الصفحات الزوجية لملف من صفحة واحدة). يرجى تغيير إعدادات الدمج لها:
</translation>
    </message>
    <message>
        <source>Adding PDF file(s) in the list process is running.</source>
        <translation>جارٍ إضافة ملفات PDF إلى القائمة.</translation>
    </message>
    <message>
        <source>Do you want to stop the running process.</source>
        <translation>هل تريد إيقاف العملية الجارية؟</translation>
    </message>
    <message>
        <source>No PDF file(s) is present in the list to remove.</source>
        <translation>لا توجد في القائمة ملفات PDF لإزالتها.</translation>
    </message>
    <message>
        <source>No PDF file(s) is selected to remove.</source>
        <translation>لم يتم تحديد أي ملفات PDF لإزالتها.</translation>
    </message>
    <message>
        <source>No PDF file is present in the list to remove</source>
        <translation>لا يوجد في القائمة ملف PDF لإزالته.</translation>
    </message>
    <message>
        <source>Are you sure to remove all the list items from the list?</source>
        <translation>هل تريد بالتأكيد إزالة جميع العناصر من القائمة؟</translation>
    </message>
    <message>
        <source>Please select list item to set PDF file merge setting.</source>
        <translation>يرجى تحديد عنصر من القائمة لضبط إعدادات دمج ملف PDF.</translation>
    </message>
    <message>
        <source>Please select valid PDF file(s) to Merge.</source>
        <translation>يرجى تحديد ملفات PDF صالحة لدمجها.</translation>
    </message>
    <message>
        <source>Please select atleast two valid PDF file(s) to Merge.</source>
        <translation>يرجى تحديد ملفَّي PDF صالحين على الأقل لدمجهما.</translation>
    </message>
    <message>
        <source>Select folder to search PDF file(s)</source>
        <translation>اختر مجلدًا للبحث فيه عن ملفات PDF</translation>
    </message>
    <message>
        <source>Encrypted File</source>
        <translation>ملف مشفَّر</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>كل الصفحات</translation>
    </message>
    <message>
        <source>All Even Pages</source>
        <translation>كل الصفحات الزوجية</translation>
    </message>
    <message>
        <source>All Odd Pages</source>
        <translation>كل الصفحات الفردية</translation>
    </message>
    <message>
        <source>No item present in the list to remove</source>
        <translation>لا يوجد في القائمة عنصر لإزالته.</translation>
    </message>
    <message>
        <source>No item(s) is selected to remove.</source>
        <translation>لم يتم تحديد أي عناصر لإزالتها.</translation>
    </message>
    <message>
        <source>Please add PDF file page range to continue the PDF Merge process.</source>
        <translation>يرجى إضافة نطاق صفحات من ملف PDF لمتابعة عملية الدمج.</translation>
    </message>
    <message>
        <source>Please select PDF file pages to continue the PDF Merge process.</source>
        <translation>يرجى تحديد صفحات من ملف PDF لمتابعة عملية الدمج.</translation>
    </message>
    <message>
        <source>You are applying this setting to all PDF files in the list,previously all
settings will be discarded,Do you want to continue it?</source>
        <translation>أنت تطبّق هذا الإعداد على جميع ملفات PDF في القائمة، وسيتم تجاهل كل
الإعدادات السابقة. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Please wait while PDF merging process is running.</source>
        <translation>يرجى الانتظار حتى تنتهي عملية دمج ملفات PDF.</translation>
    </message>
    <message>
        <source>Please enter PDF file name.</source>
        <translation>يرجى إدخال اسم ملف PDF.</translation>
    </message>
    <message>
        <source>Please enter valid PDF file name.</source>
        <translation>يرجى إدخال اسم صالح لملف PDF.</translation>
    </message>
    <message>
        <source>The password for the output PDF file cannot contain a double quote (&quot;). Please enter another password.</source>
        <translation>لا يمكن أن تحتوي كلمة مرور ملف PDF الناتج على علامة اقتباس مزدوجة (&quot;). يرجى إدخال كلمة مرور أخرى.</translation>
    </message>
    <message>
        <source>The password for the output PDF file is too long: it can hold at most %1 bytes (UTF-8). Please enter a shorter password.</source>
        <translation>كلمة مرور ملف PDF الناتج طويلة جدًا: الحد الأقصى %1 بايت (UTF-8). يرجى إدخال كلمة مرور أقصر.</translation>
    </message>
    <message>
        <source>File is used or open by another user.</source>
        <translation>الملف قيد الاستخدام أو مفتوح لدى مستخدم آخر.</translation>
    </message>
    <message>
        <source>Merging of PDF file(s) is in process.Do you want to want to cancel the PDF merging process?</source>
        <translation>جارٍ دمج ملفات PDF. هل تريد إلغاء عملية الدمج؟</translation>
    </message>
    <message>
        <source>So that every file starts on a right-hand page when printed on both sides</source>
        <translation>لكي يبدأ كل ملف على صفحة يمنى عند الطباعة على الوجهين</translation>
    </message>
    <message>
        <source>Merging of PDF files have not done successfully.</source>
        <translation>تعذّر دمج ملفات PDF.</translation>
    </message>
    <message>
        <source>Add a blank &amp;page after each file with an odd number of pages</source>
        <translation>إضافة &amp;صفحة فارغة بعد كل ملف عدد صفحاته فردي</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;موافق</translation>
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
        <translation>تقسيم ملف PDF إلى عدة ملفات، أو دمج عدة ملفات في ملف واحد</translation>
    </message>
    <message>
        <source>Velumarc is a wizard that splits a PDF file into smaller files and merges several PDF files into one.</source>
        <translation>Velumarc مساعد يقسّم ملف PDF إلى ملفات أصغر ويدمج عدة ملفات PDF في ملف واحد.</translation>
    </message>
    <message>
        <source>Split by a number of pages per file, by file size, by page ranges, or keep the even or odd pages</source>
        <translation>التقسيم حسب عدد الصفحات في كل ملف، أو حسب حجم الملف، أو حسب نطاقات الصفحات، أو الاحتفاظ بالصفحات الزوجية أو الفردية</translation>
    </message>
    <message>
        <source>Merge files in any order, choosing all, even, odd, ranges or single pages of each</source>
        <translation>دمج الملفات بأي ترتيب، مع اختيار كل الصفحات أو الزوجية أو الفردية أو نطاقات أو صفحات مفردة من كل ملف</translation>
    </message>
    <message>
        <source>Opens password-protected files and can protect the output with a password</source>
        <translation>يفتح الملفات المحمية بكلمة مرور ويمكنه حماية الملف الناتج بكلمة مرور</translation>
    </message>
    <message>
        <source>Sets the title, author, subject and keywords of the output</source>
        <translation>يضبط عنوان الملف الناتج ومؤلفه وموضوعه وكلماته المفتاحية</translation>
    </message>
    <message>
        <source>Choosing between splitting and merging</source>
        <translation>الاختيار بين التقسيم والدمج</translation>
    </message>
    <message>
        <source>Splitting a manual at its bookmarks</source>
        <translation>تقسيم دليل عند إشاراته المرجعية</translation>
    </message>
    <message>
        <source>A split run in progress</source>
        <translation>عملية تقسيم جارية</translation>
    </message>
    <message>
        <source>Files to merge with their page choices</source>
        <translation>ملفات للدمج مع اختيار صفحاتها</translation>
    </message>
    <message>
        <source>Picking the pages of a file by their pictures</source>
        <translation>اختيار صفحات ملف من خلال صورها المصغرة</translation>
    </message>
</context>
<context>
    <name>PagePreview</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>الصفحة %1 من %2</translation>
    </message>
    <message>
        <source>Click or press Escape to close</source>
        <translation>انقر أو اضغط Escape للإغلاق</translation>
    </message>
</context>
<context>
    <name>PageThumbnailList</name>
    <message>
        <source>Pictures of the pages. A click or Ctrl+Space ticks or unticks a page; a double click or Space shows it large; Ctrl with the mouse wheel makes the pictures larger or smaller.</source>
        <translation>صور الصفحات. النقر أو Ctrl+مسافة يحدد الصفحة أو يلغي تحديدها؛ النقر المزدوج أو مفتاح المسافة يعرضها مكبّرة؛ Ctrl مع عجلة الفأرة يكبّر الصور أو يصغّرها.</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Selected PDF file is password protected</source>
        <translation>ملف PDF المحدد محمي بكلمة مرور</translation>
    </message>
    <message>
        <source>Enter &amp;Password:</source>
        <translation>أدخل &amp;كلمة المرور:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;موافق</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>إ&amp;لغاء</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>&amp;Hide Password</source>
        <translation>&amp;إخفاء كلمة المرور</translation>
    </message>
</context>
<context>
    <name>PasswordEntry</name>
    <message>
        <source>&amp;User Password:</source>
        <translation>كلمة مرور المست&amp;خدم:</translation>
    </message>
    <message>
        <source>Use &apos; * &apos; to mas&amp;k the password strings</source>
        <translation>&amp;إخفاء كلمات المرور بالرمز « * »</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>RunTexts</name>
    <message>
        <source>%1 file already exist,Do you want to overwrite it?</source>
        <translation>الملف %1 موجود بالفعل. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>PDF files cannot be written into the folder %1 (%2). Please choose another folder.</source>
        <translation>لا يمكن كتابة ملفات PDF في المجلد %1 (%2). يرجى اختيار مجلد آخر.</translation>
    </message>
    <message>
        <source>%1 is a folder; an output PDF file cannot replace it.</source>
        <translation>%1 مجلد؛ لا يمكن لملف PDF ناتج أن يحل محله.</translation>
    </message>
    <message>
        <source>%1 belongs to another user and cannot be replaced in this folder.</source>
        <translation>%1 يخص مستخدمًا آخر ولا يمكن استبداله في هذا المجلد.</translation>
    </message>
    <message>
        <source>%1 is the PDF file being split; it cannot be replaced by an output.</source>
        <translation>%1 هو ملف PDF الجاري تقسيمه؛ لا يمكن استبداله بملف ناتج.</translation>
    </message>
    <message>
        <source>The PDF splitting process could not go on: %1</source>
        <translation>تعذّرت متابعة عملية تقسيم ملف PDF: %1</translation>
    </message>
    <message>
        <source>the description cannot be written into the work folder</source>
        <translation>لا يمكن كتابة الوصف في مجلد العمل</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be created.</source>
        <translation>تعذّر إنشاء المجلد المؤقت %1.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used safely: it is not a private folder of the current user. Please remove it and try again.</source>
        <translation>لا يمكن استخدام المجلد المؤقت %1 بأمان: فهو ليس مجلدًا خاصًا بالمستخدم الحالي. يرجى إزالته والمحاولة مجددًا.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be made private.</source>
        <translation>تعذّر جعل المجلد المؤقت %1 خاصًا.</translation>
    </message>
    <message>
        <source>No temporary folder can be created in %1.</source>
        <translation>تعذّر إنشاء مجلد مؤقت في %1.</translation>
    </message>
    <message>
        <source>the name is not UTF-8 text, and it would change on its way through the program, naming another file; rename it (for example with convmv) and try again</source>
        <translation>الاسم ليس نصًا بترميز UTF-8، وسيتغيّر أثناء مروره عبر البرنامج فيشير إلى ملف آخر؛ أعد تسمية الملف (مثلًا باستخدام convmv) ثم حاول مجددًا</translation>
    </message>
</context>
<context>
    <name>SizeTexts</name>
    <message>
        <source>%1(Bytes)</source>
        <translation>%1 بايت</translation>
    </message>
    <message>
        <source>%1(KB)</source>
        <translation>%1 ك.بايت</translation>
    </message>
    <message>
        <source>%1(MB)</source>
        <translation>%1 م.بايت</translation>
    </message>
</context>
<context>
    <name>SplitInfoPage</name>
    <message>
        <source>PDF File Name:</source>
        <translation>اسم ملف PDF:</translation>
    </message>
    <message>
        <source>Split PDF file, step 2 of 4: about the file to split</source>
        <translation>تقسيم ملف PDF، الخطوة 2 من 4: معلومات الملف المراد تقسيمه</translation>
    </message>
    <message>
        <source>Selected PDF File Information</source>
        <translation>معلومات ملف PDF المحدد</translation>
    </message>
    <message>
        <source>PDF File Location:</source>
        <translation>موقع ملف PDF:</translation>
    </message>
    <message>
        <source>PDF File Size:</source>
        <translation>حجم ملف PDF:</translation>
    </message>
    <message>
        <source>No. of Pages:</source>
        <translation>عدد الصفحات:</translation>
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
        <translation>اختر هذا الخيار لتقسيم ملف PDF الأصلي حسب نطاقات الصفحات: الفاصلة المنقوطة تفصل بين ملفات PDF الناتجة، والفاصلة تستخرج صفحات محددة من ملف PDF الأصلي، والشرطة تحدد نطاق صفحات. أمثلة:
 4;8; = إنشاء ملفَّي PDF منفصلين، يحتوي الأول على الصفحة 4 فقط والثاني على الصفحة 8 فقط.
5,7; = إنشاء ملف PDF جديد يحتوي على الصفحتين 5 و7 من ملف PDF الأصلي.
7; = إنشاء ملف PDF يحتوي على الصفحة 7 فقط من ملف PDF الأصلي.
1-9; = إنشاء ملف PDF يحتوي على أول 9 صفحات من ملف PDF الأصلي.</translation>
    </message>
    <message>
        <source>Select this option to split original PDF file into output PDF files according to given size in KB.For example if  original PDF file size is 200KB and you entered 50KB then 4 PDF files each having size 50KB will be generated as output.</source>
        <translation>اختر هذا الخيار لتقسيم ملف PDF الأصلي إلى ملفات PDF حسب الحجم المحدد بالكيلوبايت. فمثلاً إذا كان حجم ملف PDF الأصلي 200 كيلوبايت وأدخلت 50 كيلوبايت، فسيتم إنشاء 4 ملفات PDF حجم كل منها 50 كيلوبايت.</translation>
    </message>
    <message>
        <source>Select this option to split original PDF file into given number of pages.For example if number of pages entered is 4, then the original PDF file will get split into multiple PDF files in which each output PDF file contain 4 pages.</source>
        <translation>اختر هذا الخيار لتقسيم ملف PDF الأصلي حسب عدد الصفحات المحدد. فمثلاً إذا أدخلت 4، فسيُقسَّم ملف PDF الأصلي إلى عدة ملفات PDF يحتوي كل منها على 4 صفحات.</translation>
    </message>
    <message>
        <source>Select this option to create new PDF file which contain only even pages of the original PDF file.</source>
        <translation>اختر هذا الخيار لإنشاء ملف PDF جديد يحتوي على الصفحات الزوجية فقط من ملف PDF الأصلي.</translation>
    </message>
    <message>
        <source>Select this option to create new PDF file which contain only odd pages of the original PDF file.</source>
        <translation>اختر هذا الخيار لإنشاء ملف PDF جديد يحتوي على الصفحات الفردية فقط من ملف PDF الأصلي.</translation>
    </message>
    <message>
        <source>Select this option to split original PDF file at its bookmarks: a new output PDF file starts at every page that a bookmark of the chosen level or above points to, and is named after that bookmark. For example, if level 1 is chosen and the bookmarks &quot;Introduction&quot; and &quot;Utilities&quot; point to pages 3 and 9 of a file of 12 pages, then 3 PDF files with pages 1-2, 3-8 and 9-12 will be generated: Split.0.pdf, Split.1 Introduction.pdf and Split.2 Utilities.pdf.</source>
        <translation>اختر هذا الخيار لتقسيم ملف PDF الأصلي عند إشاراته المرجعية: يبدأ ملف PDF ناتج جديد عند كل صفحة تشير إليها إشارة مرجعية من المستوى المختار أو أعلى، ويُسمّى باسم تلك الإشارة. فمثلاً إذا اخترت المستوى 1 وكانت الإشارتان &quot;مقدمة&quot; و&quot;أدوات&quot; تشيران إلى الصفحتين 3 و9 من ملف من 12 صفحة، فسيتم إنشاء 3 ملفات PDF بالصفحات 1-2 و3-8 و9-12: Split.0.pdf وSplit.1 مقدمة.pdf وSplit.2 أدوات.pdf.</translation>
    </message>
    <message>
        <source>Split PDF file, step 3 of 4: how to split it</source>
        <translation>تقسيم ملف PDF، الخطوة 3 من 4: طريقة التقسيم</translation>
    </message>
    <message>
        <source>Select PDF Split Options</source>
        <translation>اختر خيارات تقسيم ملف PDF</translation>
    </message>
    <message>
        <source>Split PDF file by number of &amp;pages</source>
        <translation>تقسيم ملف PDF حسب عدد ال&amp;صفحات</translation>
    </message>
    <message>
        <source>Split PDF file by si&amp;ze(KB)</source>
        <translation>تقسيم ملف PDF حسب ال&amp;حجم (كيلوبايت)</translation>
    </message>
    <message>
        <source>Split PDF file by page &amp;range</source>
        <translation>تقسيم ملف PDF حسب &amp;نطاق الصفحات</translation>
    </message>
    <message>
        <source>Split PDF file by &amp;even pages</source>
        <translation>تقسيم ملف PDF إلى الصفحات ال&amp;زوجية</translation>
    </message>
    <message>
        <source>Split PDF file by o&amp;dd pages</source>
        <translation>تقسيم ملف PDF إلى الصفحات ال&amp;فردية</translation>
    </message>
    <message>
        <source>Help for the software</source>
        <translation>تعليمات البرنامج</translation>
    </message>
    <message>
        <source>Click next to continue the process....</source>
        <translation>انقر «التالي» لمتابعة العملية...</translation>
    </message>
    <message>
        <source>Help on: %1</source>
        <translation>تعليمات: %1</translation>
    </message>
    <message>
        <source>Bookmark level</source>
        <translation>مستوى الإشارات المرجعية</translation>
    </message>
    <message>
        <source>Level 1 (top)</source>
        <translation>المستوى 1 (الأعلى)</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>المستوى %1</translation>
    </message>
    <message>
        <source>Split PDF file by boo&amp;kmarks</source>
        <translation>تقسيم ملف PDF حسب ال&amp;إشارات المرجعية</translation>
    </message>
</context>
<context>
    <name>SplitResultDialog</name>
    <message>
        <source>PDF Splitting process is completed successfully.</source>
        <translation>اكتملت عملية تقسيم ملف PDF بنجاح.</translation>
    </message>
    <message>
        <source>PDF Splitting process is completed, but these output PDF files could not be written: %1.</source>
        <translation>اكتملت عملية تقسيم ملف PDF، لكن تعذّرت كتابة ملفات PDF الناتجة هذه: %1.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Split, done: the output PDF files written</source>
        <translation>اكتمل التقسيم: ملفات PDF الناتجة المكتوبة</translation>
    </message>
    <message>
        <source>Source PDF File:</source>
        <translation>ملف PDF المصدر:</translation>
    </message>
    <message>
        <source>Split PDF File Location:</source>
        <translation>موقع ملفات PDF المقسّمة:</translation>
    </message>
    <message>
        <source>Total Number of output PDF files:</source>
        <translation>إجمالي عدد ملفات PDF الناتجة:</translation>
    </message>
    <message>
        <source>Output PDF files</source>
        <translation>ملفات PDF الناتجة</translation>
    </message>
    <message>
        <source>In %1; Enter or a double click opens one</source>
        <translation>في %1؛ يفتح مفتاح الإدخال أو النقر المزدوج أحدها</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;موافق</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>File No.</source>
        <translation>رقم الملف</translation>
    </message>
    <message>
        <source>Splitted PDF Files Names</source>
        <translation>أسماء ملفات PDF المقسّمة</translation>
    </message>
    <message numerus="yes">
        <source>PDF Splitting process is completed, but these output PDF files could not be written: %1 and %n more.</source>
        <translation>
            <numerusform>اكتملت عملية تقسيم ملف PDF، لكن تعذّرت كتابة ملفات PDF الناتجة هذه: %1 و%n ملف آخر.</numerusform>
            <numerusform>اكتملت عملية تقسيم ملف PDF، لكن تعذّرت كتابة ملفات PDF الناتجة هذه: %1 و%n ملف آخر.</numerusform>
            <numerusform>اكتملت عملية تقسيم ملف PDF، لكن تعذّرت كتابة ملفات PDF الناتجة هذه: %1 و%n ملفان آخران.</numerusform>
            <numerusform>اكتملت عملية تقسيم ملف PDF، لكن تعذّرت كتابة ملفات PDF الناتجة هذه: %1 و%n ملفات أخرى.</numerusform>
            <numerusform>اكتملت عملية تقسيم ملف PDF، لكن تعذّرت كتابة ملفات PDF الناتجة هذه: %1 و%n ملفًا آخر.</numerusform>
            <numerusform>اكتملت عملية تقسيم ملف PDF، لكن تعذّرت كتابة ملفات PDF الناتجة هذه: %1 و%n ملف آخر.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>PDF Splitting process is stopped: %1 of %n output PDF files were written.</source>
        <translation>
            <numerusform>أُوقفت عملية تقسيم ملف PDF: كُتب %1 من أصل %n ملف PDF ناتج.</numerusform>
            <numerusform>أُوقفت عملية تقسيم ملف PDF: كُتب %1 من أصل %n ملف PDF ناتج.</numerusform>
            <numerusform>أُوقفت عملية تقسيم ملف PDF: كُتب %1 من أصل %n ملفَي PDF ناتجَين.</numerusform>
            <numerusform>أُوقفت عملية تقسيم ملف PDF: كُتب %1 من أصل %n ملفات PDF ناتجة.</numerusform>
            <numerusform>أُوقفت عملية تقسيم ملف PDF: كُتب %1 من أصل %n ملفًا PDF ناتجًا.</numerusform>
            <numerusform>أُوقفت عملية تقسيم ملف PDF: كُتب %1 من أصل %n ملف PDF ناتج.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>PDF Splitting process is stopped: %n output PDF files were written.</source>
        <translation>
            <numerusform>أُوقفت عملية تقسيم ملف PDF: كُتب %n ملف PDF ناتج.</numerusform>
            <numerusform>أُوقفت عملية تقسيم ملف PDF: كُتب %n ملف PDF ناتج.</numerusform>
            <numerusform>أُوقفت عملية تقسيم ملف PDF: كُتب %n ملفا PDF ناتجان.</numerusform>
            <numerusform>أُوقفت عملية تقسيم ملف PDF: كُتب %n ملفات PDF ناتجة.</numerusform>
            <numerusform>أُوقفت عملية تقسيم ملف PDF: كُتب %n ملفًا PDF ناتجًا.</numerusform>
            <numerusform>أُوقفت عملية تقسيم ملف PDF: كُتب %n ملف PDF ناتج.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SplitRunPage</name>
    <message>
        <source>Please wait,while PDF splitting process is in progress....</source>
        <translation>يرجى الانتظار، جارٍ تقسيم ملف PDF...</translation>
    </message>
    <message>
        <source>Do you want to stop the PDF Splitting process?</source>
        <translation>هل تريد إيقاف عملية تقسيم ملف PDF؟</translation>
    </message>
    <message>
        <source>Split PDF file, step 4 of 4: where the outputs go, their description and password</source>
        <translation>تقسيم ملف PDF، الخطوة 4 من 4: موقع الملفات الناتجة ووصفها وكلمة مرورها</translation>
    </message>
    <message>
        <source>Help for the software</source>
        <translation>تعليمات البرنامج</translation>
    </message>
    <message>
        <source>Please wait while PDF splitting process is running.</source>
        <translation>يرجى الانتظار حتى تنتهي عملية تقسيم ملف PDF.</translation>
    </message>
    <message>
        <source>Select destination path to save the splitted PDF files</source>
        <translation>اختر مجلد الوجهة لحفظ ملفات PDF المقسّمة</translation>
    </message>
    <message>
        <source>Select destination path to save output PDF files</source>
        <translation>اختر مجلد الوجهة لحفظ ملفات PDF الناتجة</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>استعراض مجلد الوجهة</translation>
    </message>
    <message>
        <source>Output PDF file n&amp;ame:</source>
        <translation>&amp;اسم ملف PDF الناتج:</translation>
    </message>
    <message>
        <source>Apply password on the output PDF file(s)</source>
        <translation>كلمة مرور ملفات PDF الناتجة</translation>
    </message>
    <message>
        <source>Apply &amp;existing password in the output PDF file(s)</source>
        <translation>تطبيق كلمة المرور ال&amp;حالية على ملفات PDF الناتجة</translation>
    </message>
    <message>
        <source>Apply no &amp;password in the output PDF file(s)</source>
        <translation>&amp;عدم تطبيق كلمة مرور على ملفات PDF الناتجة</translation>
    </message>
    <message>
        <source>Please wait for the running process...</source>
        <translation>يرجى انتظار العملية الجارية...</translation>
    </message>
    <message>
        <source>&amp;Split</source>
        <translation>&amp;تقسيم</translation>
    </message>
    <message>
        <source>Click Split button to start the PDF splitting process.</source>
        <translation>انقر زر «تقسيم» لبدء تقسيم ملف PDF.</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>إي&amp;قاف</translation>
    </message>
    <message>
        <source>Click Stop button to stop the PDF splitting process.</source>
        <translation>انقر زر «إيقاف» لإيقاف تقسيم ملف PDF.</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>الصفحة %1 من %2</translation>
    </message>
    <message>
        <source>Apply &amp;new Password in the output PDF file(s)</source>
        <translation>تطبيق كلمة مرور &amp;جديدة على ملفات PDF الناتجة</translation>
    </message>
</context>
<context>
    <name>SplitSource</name>
    <message>
        <source>Please select valid PDF file to Split.</source>
        <translation>يرجى تحديد ملف PDF صالح لتقسيمه.</translation>
    </message>
</context>
<context>
    <name>SplitSourcePage</name>
    <message>
        <source>Please drop only one PDF file to split.</source>
        <translation>يرجى إفلات ملف PDF واحد فقط لتقسيمه.</translation>
    </message>
    <message>
        <source>Split PDF file, step 1 of 4: the file to split</source>
        <translation>تقسيم ملف PDF، الخطوة 1 من 4: الملف المراد تقسيمه</translation>
    </message>
    <message>
        <source>Select PDF to Split</source>
        <translation>اختر ملف PDF المراد تقسيمه</translation>
    </message>
    <message>
        <source>Select &amp;File</source>
        <translation>اختيار م&amp;لف</translation>
    </message>
    <message>
        <source>Select PDF file to split into multiple PDF files</source>
        <translation>اختر ملف PDF لتقسيمه إلى عدة ملفات PDF</translation>
    </message>
</context>
<context>
    <name>SplitTexts</name>
    <message>
        <source>Please enter number of pages to split the PDF file</source>
        <translation>يرجى إدخال عدد الصفحات لتقسيم ملف PDF</translation>
    </message>
    <message>
        <source>Please enter page number greater than zero to split the PDF file</source>
        <translation>يرجى إدخال عدد صفحات أكبر من صفر لتقسيم ملف PDF</translation>
    </message>
    <message>
        <source>Number of pages cannot be greater than total pages of the PDF file.
Enter valid number of pages to split PDF file</source>
        <translation>لا يمكن أن يكون عدد الصفحات أكبر من إجمالي صفحات ملف PDF.
أدخل عدد صفحات صالحًا لتقسيم ملف PDF</translation>
    </message>
    <message>
        <source>Please enter file size to split the PDF file</source>
        <translation>يرجى إدخال حجم الملف لتقسيم ملف PDF</translation>
    </message>
    <message>
        <source>Please enter file size greater than zero to split the PDF file</source>
        <translation>يرجى إدخال حجم ملف أكبر من صفر لتقسيم ملف PDF</translation>
    </message>
    <message>
        <source>Size is greater then file size,please enter valid size to split the PDF file</source>
        <translation>الحجم أكبر من حجم الملف، يرجى إدخال حجم صالح لتقسيم ملف PDF</translation>
    </message>
    <message>
        <source>Please enter page range to split the PDF file</source>
        <translation>يرجى إدخال نطاق الصفحات لتقسيم ملف PDF</translation>
    </message>
    <message>
        <source>Please choose the bookmark level to split the PDF file</source>
        <translation>يرجى اختيار مستوى الإشارات المرجعية لتقسيم ملف PDF</translation>
    </message>
    <message>
        <source>Please choose a bookmark level of 1 or more to split the PDF file</source>
        <translation>يرجى اختيار مستوى إشارات مرجعية 1 أو أكثر لتقسيم ملف PDF</translation>
    </message>
    <message>
        <source>The PDF file has no bookmarks, so it cannot be split by bookmarks.</source>
        <translation>لا يحتوي ملف PDF على إشارات مرجعية، لذا لا يمكن تقسيمه حسب الإشارات المرجعية.</translation>
    </message>
    <message>
        <source>Please enter PDF file name</source>
        <translation>يرجى إدخال اسم ملف PDF</translation>
    </message>
    <message>
        <source>Please enter valid PDF file name</source>
        <translation>يرجى إدخال اسم صالح لملف PDF</translation>
    </message>
    <message>
        <source>No password is applied in the input PDF file.</source>
        <translation>ملف PDF المصدر غير محمي بكلمة مرور.</translation>
    </message>
    <message>
        <source>Please enter a password without double quotes (&quot;) for the output PDF file.</source>
        <translation>يرجى إدخال كلمة مرور لملف PDF الناتج لا تحتوي على علامات اقتباس مزدوجة (&quot;).</translation>
    </message>
    <message>
        <source>The password of the input PDF file contains a double quote (&quot;), which cannot be applied to the output PDF file(s). Please apply a new password or no password.</source>
        <translation>تحتوي كلمة مرور ملف PDF المصدر على علامة اقتباس مزدوجة (&quot;)، ولا يمكن تطبيقها على ملفات PDF الناتجة. يرجى تعيين كلمة مرور جديدة أو عدم تعيين كلمة مرور.</translation>
    </message>
    <message>
        <source>The password for the output PDF file is too long. Please enter a password of at most %1 bytes (as many plain letters and digits, fewer other characters).</source>
        <translation>كلمة مرور ملف PDF الناتج طويلة جدًا. يرجى إدخال كلمة مرور لا تتجاوز %1 بايت (بالعدد نفسه من الحروف اللاتينية البسيطة والأرقام، وعدد أقل من الأحرف الأخرى).</translation>
    </message>
    <message>
        <source>The password of the input PDF file is longer than %1 bytes and cannot be applied to the output PDF file(s). Please apply a new password or no password.</source>
        <translation>كلمة مرور ملف PDF المصدر أطول من %1 بايت ولا يمكن تطبيقها على ملفات PDF الناتجة. يرجى تعيين كلمة مرور جديدة أو عدم تعيين كلمة مرور.</translation>
    </message>
    <message>
        <source>Page range format is invalid,see help for more details.</source>
        <translation>صيغة نطاق الصفحات غير صالحة، راجع المساعدة لمزيد من التفاصيل.</translation>
    </message>
    <message>
        <source>Page range format is invalid,page number cannot be less than one.</source>
        <translation>صيغة نطاق الصفحات غير صالحة، لا يمكن أن يكون رقم الصفحة أقل من واحد.</translation>
    </message>
    <message>
        <source>Page range format is invalid,page number cannot be greater than total pages of the PDF file.</source>
        <translation>صيغة نطاق الصفحات غير صالحة، لا يمكن أن يكون رقم الصفحة أكبر من عدد صفحات ملف PDF.</translation>
    </message>
    <message>
        <source>Please select valid PDF file to continue the split process.</source>
        <translation>يرجى تحديد ملف PDF صالح لمتابعة عملية التقسيم.</translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <source>Start: split a PDF file or merge PDF files</source>
        <translation>البداية: تقسيم ملف PDF أو دمج ملفات PDF</translation>
    </message>
    <message>
        <source>Select an option to process PDF file</source>
        <translation>اختر طريقة معالجة ملف PDF</translation>
    </message>
    <message>
        <source>&amp;Split PDF file</source>
        <translation>ت&amp;قسيم ملف PDF</translation>
    </message>
    <message>
        <source>&amp;Merge PDF Files</source>
        <translation>&amp;دمج ملفات PDF</translation>
    </message>
    <message>
        <source>Select this option to split large PDF file into small PDF files using various options.</source>
        <translation>اختر هذا الخيار لتقسيم ملف PDF كبير إلى ملفات PDF صغيرة بطرق مختلفة.</translation>
    </message>
    <message>
        <source>Select this option to merge multiple PDF documents into a single PDF document using page range and page order.</source>
        <translation>اختر هذا الخيار لدمج عدة مستندات PDF في مستند PDF واحد حسب نطاق الصفحات وترتيبها.</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>A required file is missing to run the software,Please reinstall the software.</source>
        <translation>أحد الملفات اللازمة لتشغيل البرنامج مفقود. يرجى إعادة تثبيت البرنامج.</translation>
    </message>
    <message>
        <source>Are you sure to close the application?</source>
        <translation>هل تريد بالتأكيد إغلاق التطبيق؟</translation>
    </message>
    <message>
        <source>Please stop the running process to close the application.</source>
        <translation>يرجى إيقاف العملية الجارية لإغلاق التطبيق.</translation>
    </message>
    <message>
        <source>Please enter valid folder path to save the output PDF files</source>
        <translation>يرجى إدخال مسار مجلد صالح لحفظ ملفات PDF الناتجة</translation>
    </message>
    <message>
        <source>Please enter password for the output PDF file.</source>
        <translation>يرجى إدخال كلمة مرور لملف PDF الناتج.</translation>
    </message>
    <message>
        <source>The name of this PDF file is not UTF-8 text, so the software cannot open it under that name. Please rename the file and try again.</source>
        <translation>اسم ملف PDF هذا ليس نصًا بترميز UTF-8، لذا لا يستطيع البرنامج فتحه بهذا الاسم. يرجى إعادة تسمية الملف والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Select destination path to save Unprotected PDF file</source>
        <translation>اختر مجلد الوجهة لحفظ ملف PDF غير المحمي</translation>
    </message>
</context>
<context>
    <name>WizardPage</name>
    <message>
        <source>The operation could not be completed: %1</source>
        <translation>تعذّر إكمال العملية: %1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;مساعدة</translation>
    </message>
    <message>
        <source>H&amp;ome</source>
        <translation>الرئي&amp;سية</translation>
    </message>
    <message>
        <source>Click Home to get on the software home page</source>
        <translation>انقر «الرئيسية» للانتقال إلى الصفحة الرئيسية للبرنامج</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;رجوع</translation>
    </message>
    <message>
        <source>Click back to get on the previous page</source>
        <translation>انقر «رجوع» للانتقال إلى الصفحة السابقة</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>ال&amp;تالي</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>Close the application</source>
        <translation>إغلاق التطبيق</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Software Webpage</source>
        <translation>صفحة البرنامج على الويب</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>The next page cannot be shown: %1</source>
        <translation>تعذّر عرض الصفحة التالية: %1</translation>
    </message>
    <message>
        <source>Click next to continue the application</source>
        <translation>انقر «التالي» للمتابعة</translation>
    </message>
</context>
</TS>
