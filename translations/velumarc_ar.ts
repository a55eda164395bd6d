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
</context>
</TS>
