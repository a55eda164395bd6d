<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web site:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sales:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Another instance of application is already running</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MergeTexts</name>
    <message>
        <source>Add PDF file(s) in the list to do the %1 operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merging process of PDF files has been completed.Output PDF file location is:&lt;br&gt;&lt;a href=&apos;%1&apos;&gt;%2&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pages chosen for these PDF files take none of their pages (for example, the even pages of a one-page file). Please change their merge settings:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding PDF file(s) in the list process is running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to stop the running process.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No PDF file(s) is present in the list to remove.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No PDF file(s) is selected to remove.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No PDF file is present in the list to remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to remove all the list items from the list?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select list item to set PDF file merge setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select valid PDF file(s) to Merge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select atleast two valid PDF file(s) to Merge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select folder to search PDF file(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encrypted File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Even Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Odd Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No item present in the list to remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No item(s) is selected to remove.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please add PDF file page range to continue the PDF Merge process.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select PDF file pages to continue the PDF Merge process.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are applying this setting to all PDF files in the list,previously all
settings will be discarded,Do you want to continue it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait while PDF merging process is running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter PDF file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter valid PDF file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password for the output PDF file cannot contain a double quote (&quot;). Please enter another password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password for the output PDF file is too long: it can hold at most %1 bytes (UTF-8). Please enter a shorter password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File is used or open by another user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merging of PDF file(s) is in process.Do you want to want to cancel the PDF merging process?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a &amp;blank page after each file with an odd number of pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>So that every file starts on a right-hand page when printed on both sides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merging of PDF files have not done successfully.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunTexts</name>
    <message>
        <source>%1 file already exist,Do you want to overwrite it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files cannot be written into the folder %1 (%2). Please choose another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder; an output PDF file cannot replace it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 belongs to another user and cannot be replaced in this folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is the PDF file being split; it cannot be replaced by an output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF splitting process could not go on: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the description cannot be written into the work folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SplitTexts</name>
    <message>
        <source>Please enter number of pages to split the PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter page number greater than zero to split the PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of pages cannot be greater than total pages of the PDF file.
Enter valid number of pages to split PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter file size to split the PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter file size greater than zero to split the PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size is greater then file size,please enter valid size to split the PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter page range to split the PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose the bookmark level to split the PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a bookmark level of 1 or more to split the PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF file has no bookmarks, so it cannot be split by bookmarks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter PDF file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter valid PDF file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No password is applied in the input PDF file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a password without double quotes (&quot;) for the output PDF file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password of the input PDF file contains a double quote (&quot;), which cannot be applied to the output PDF file(s). Please apply a new password or no password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password for the output PDF file is too long. Please enter a password of at most %1 bytes (as many plain letters and digits, fewer other characters).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password of the input PDF file is longer than %1 bytes and cannot be applied to the output PDF file(s). Please apply a new password or no password.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <source>Start: split a PDF file or merge PDF files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an option to process PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Split PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Merge PDF Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select this option to split large PDF file into small PDF files using various options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select this option to merge multiple PDF documents into a single PDF document using page range and page order.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>A required file is missing to run the software,Please reinstall the software.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to close the application?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please stop the running process to close the application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter valid folder path to save the output PDF files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter password for the output PDF file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name of this PDF file is not UTF-8 text, so the software cannot open it under that name. Please rename the file and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select destination path to save Unprotected PDF file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
