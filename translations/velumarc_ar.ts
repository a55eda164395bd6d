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
    <name>DescriptionFields</name>
    <message>
        <source>PDF File &amp;Description</source>
        <translation>&amp;وصف ملف PDF</translation>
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
        <source>Stop</source>
        <translation>إيقاف</translation>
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
        <translation>إضافة إشارة مرجعية لكل &amp;ملف</translation>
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
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>كل الصفحات</translation>
    </message>
    <message>
        <source>Select Even Pages</source>
        <translation>تحديد الصفحات الزوجية</translation>
    </message>
    <message>
        <source>Select Odd Pages</source>
        <translation>تحديد الصفحات الفردية</translation>
    </message>
    <message>
        <source>Apply this setting to all PDF file(s)</source>
        <translation>تطبيق هذا الإعداد على كل ملفات PDF</translation>
    </message>
    <message>
        <source>Select Page Range</source>
        <translation>تحديد نطاق الصفحات</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>من:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>إلى:</translation>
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
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Add page range in the list</source>
        <translation>إضافة نطاق صفحات إلى القائمة</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Remove page range from the list</source>
        <translation>إزالة نطاق الصفحات من القائمة</translation>
    </message>
    <message>
        <source>Select PDF File Pages</source>
        <translation>تحديد صفحات ملف PDF</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>الصفحات</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>عكس التحديد</translation>
    </message>
    <message>
        <source>Invert pages selection in the list</source>
        <translation>عكس تحديد الصفحات في القائمة</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>إلغاء تحديد الكل</translation>
    </message>
    <message>
        <source>DeSelect pages in the list</source>
        <translation>إلغاء تحديد الصفحات في القائمة</translation>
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
        <source>Add a &amp;blank page after each file with an odd number of pages</source>
        <translation>إضافة صفحة &amp;فارغة بعد كل ملف عدد صفحاته فردي</translation>
    </message>
    <message>
        <source>So that every file starts on a right-hand page when printed on both sides</source>
        <translation>لكي يبدأ كل ملف على صفحة يمنى عند الطباعة على الوجهين</translation>
    </message>
    <message>
        <source>Merging of PDF files have not done successfully.</source>
        <translation>تعذّر دمج ملفات PDF.</translation>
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
        <translation>&amp;إلغاء</translation>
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
        <translation>كلمة مرور &amp;المستخدم:</translation>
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
        <source>Split PDF file by bookmarks</source>
        <translation>تقسيم ملف PDF حسب الإشارات المرجعية</translation>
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
        <source>Apply new Passwo&amp;rd in the output PDF file(s)</source>
        <translation>تطبيق كلمة مرور &amp;جديدة على ملفات PDF الناتجة</translation>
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
        <translation>اختيار &amp;ملف</translation>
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
        <translation>&amp;تقسيم ملف PDF</translation>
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
        <translation>ال&amp;رئيسية</translation>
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
