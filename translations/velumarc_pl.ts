<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Web site:</source>
        <translation>Witryna:</translation>
    </message>
    <message>
        <source>Support:</source>
        <translation>Pomoc techniczna:</translation>
    </message>
    <message>
        <source>Sales:</source>
        <translation>Sprzedaż:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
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
        <translation>Aplikacja jest już uruchomiona.</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>Split and merge PDF files</source>
        <translation>Dzielenie i scalanie plików PDF</translation>
    </message>
</context>
<context>
    <name>BusyAnimation</name>
    <message>
        <source>Working</source>
        <translation>Przetwarzanie</translation>
    </message>
</context>
<context>
    <name>DescriptionFields</name>
    <message>
        <source>PDF File &amp;Description</source>
        <translation>&amp;Opis pliku PDF</translation>
    </message>
</context>
<context>
    <name>FramelessDialog</name>
    <message>
        <source>Minimize the application</source>
        <translation>Minimalizuj aplikację</translation>
    </message>
</context>
<context>
    <name>MergeListModel</name>
    <message>
        <source>File Name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Rozmiar pliku</translation>
    </message>
    <message>
        <source>No. of pages</source>
        <translation>Liczba stron</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>PDF Page Range</source>
        <translation>Zakres stron</translation>
    </message>
</context>
<context>
    <name>MergeListPage</name>
    <message>
        <source>Help for Velumarc</source>
        <translation>Pomoc programu Velumarc</translation>
    </message>
    <message>
        <source>Click Next to continue the application</source>
        <translation>Kliknij „Dalej”, aby kontynuować</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Click Stop to stop the PDF merging process.</source>
        <translation>Kliknij „Zatrzymaj”, aby zatrzymać scalanie plików PDF.</translation>
    </message>
    <message>
        <source>Select PDF file(s) to merge and click Merge Setting button to specify PDF page range.</source>
        <translation>Wybierz pliki PDF do scalenia i ustaw zakres stron w ustawieniach scalania.</translation>
    </message>
    <message>
        <source>Help for the software</source>
        <translation>Pomoc programu</translation>
    </message>
    <message>
        <source>PDF files to merge</source>
        <translation>Pliki PDF do scalenia</translation>
    </message>
    <message>
        <source>Number of files:</source>
        <translation>Liczba plików:</translation>
    </message>
    <message>
        <source>Please wait while file is adding in the list.....</source>
        <translation>Proszę czekać, trwa dodawanie pliku do listy…</translation>
    </message>
    <message>
        <source>Page Range Setting</source>
        <translation>Ustaw zakres stron</translation>
    </message>
    <message>
        <source>Remove File</source>
        <translation>Usuń plik</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Usuń wszystkie</translation>
    </message>
</context>
<context>
    <name>MergeOutputPage</name>
    <message>
        <source>Merge PDF files, step 2 of 2: where the merged file goes, its description and password</source>
        <translation>Scalanie plików PDF, krok 2 z 2: położenie, opis i hasło scalonego pliku</translation>
    </message>
    <message>
        <source>Help for Velumarc</source>
        <translation>Pomoc programu Velumarc</translation>
    </message>
    <message>
        <source>Click Back to get on the previous page of the software</source>
        <translation>Kliknij „Wstecz”, aby przejść do poprzedniej strony</translation>
    </message>
    <message>
        <source>Total number of PDF files to merge:</source>
        <translation>Łączna liczba plików PDF do scalenia:</translation>
    </message>
    <message>
        <source>Add a bookmark for each &amp;file</source>
        <translation>Dodaj zakładkę dla każdego pli&amp;ku</translation>
    </message>
    <message>
        <source>Put the bookmarks of each file under one bookmark named after the file</source>
        <translation>Umieszcza zakładki każdego pliku pod jedną zakładką o nazwie tego pliku</translation>
    </message>
    <message>
        <source>Select output directory path to save the output PDF files</source>
        <translation>Wybierz katalog docelowy dla wynikowego pliku PDF</translation>
    </message>
    <message>
        <source>Select directory path to save output PDF file</source>
        <translation>Wybierz katalog, w którym zostanie zapisany wynikowy plik PDF</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Wskaż katalog docelowy</translation>
    </message>
    <message>
        <source>Output PDF file n&amp;ame:</source>
        <translation>&amp;Nazwa wynikowego pliku PDF:</translation>
    </message>
    <message>
        <source>User Pass&amp;word (Require a password to open a document)</source>
        <translation>H&amp;asło użytkownika (wymagaj hasła do otwarcia dokumentu)</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>&amp;Scal</translation>
    </message>
    <message>
        <source>Click Merge to combine PDF documents into single PDF document</source>
        <translation>Kliknij „Scal”, aby połączyć dokumenty PDF w jeden dokument PDF</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Za&amp;trzymaj</translation>
    </message>
    <message>
        <source>Click Stop to abort the PDF merging process.</source>
        <translation>Kliknij „Zatrzymaj”, aby przerwać scalanie plików PDF.</translation>
    </message>
    <message>
        <source>Please wait for the running process..</source>
        <translation>Proszę czekać na zakończenie bieżącej operacji…</translation>
    </message>
    <message>
        <source>file %1 of %2</source>
        <translation>plik %1 z %2</translation>
    </message>
</context>
<context>
    <name>MergeSettingsDialog</name>
    <message>
        <source>PDF File Merge Setting</source>
        <translation>Ustawienia scalania pliku PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Selected PDF file:</source>
        <translation>Wybrany plik PDF:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Wszystkie strony</translation>
    </message>
    <message>
        <source>Select Even Pages</source>
        <translation>Zaznacz strony parzyste</translation>
    </message>
    <message>
        <source>Select Odd Pages</source>
        <translation>Zaznacz strony nieparzyste</translation>
    </message>
    <message>
        <source>Apply this setting to all PDF file(s)</source>
        <translation>Zastosuj to ustawienie do wszystkich plików PDF</translation>
    </message>
    <message>
        <source>Select Page Range</source>
        <translation>Wybierz zakres stron</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Od:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Do:</translation>
    </message>
    <message>
        <source>Page ranges</source>
        <translation>Zakresy stron</translation>
    </message>
    <message>
        <source>From Page</source>
        <translation>Od strony</translation>
    </message>
    <message>
        <source>To Page</source>
        <translation>Do strony</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Add page range in the list</source>
        <translation>Dodaj zakres stron do listy</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Remove page range from the list</source>
        <translation>Usuń zakres stron z listy</translation>
    </message>
    <message>
        <source>Select PDF File Pages</source>
        <translation>Wybierz strony pliku PDF</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Strony</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>Odwróć zaznaczenie</translation>
    </message>
    <message>
        <source>Invert pages selection in the list</source>
        <translation>Odwróć zaznaczenie stron na liście</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Odznacz wszystko</translation>
    </message>
    <message>
        <source>DeSelect pages in the list</source>
        <translation>Odznacz strony na liście</translation>
    </message>
</context>
<context>
    <name>MergeTexts</name>
    <message>
        <source>Add PDF file(s) in the list to do the %1 operation</source>
        <translation>Dodaj pliki PDF do listy, aby wykonać operację „%1”.</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Przesuń w górę</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Przesuń w dół</translation>
    </message>
    <message>
        <source>Move First</source>
        <translation>Przesuń na początek</translation>
    </message>
    <message>
        <source>Move Last</source>
        <translation>Przesuń na koniec</translation>
    </message>
    <message>
        <source>Merging process of PDF files has been completed.Output PDF file location is:&lt;br&gt;&lt;a href=&apos;%1&apos;&gt;%2&lt;/a&gt;</source>
        <translation>Scalanie plików PDF zostało zakończone. Położenie wynikowego pliku PDF:&lt;br&gt;&lt;a href=&apos;%1&apos;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The pages chosen for these PDF files take none of their pages (for example, the even pages of a one-page file). Please change their merge settings:
</source>
        <translation>Strony wybrane dla tych plików PDF nie obejmują żadnej z ich stron (na przykład strony parzyste pliku jednostronicowego). Zmień ich ustawienia scalania:
</translation>
    </message>
    <message>
        <source>Adding PDF file(s) in the list process is running.</source>
        <translation>Trwa dodawanie plików PDF do listy.</translation>
    </message>
    <message>
        <source>Do you want to stop the running process.</source>
        <translation>Czy chcesz zatrzymać bieżącą operację?</translation>
    </message>
    <message>
        <source>No PDF file(s) is present in the list to remove.</source>
        <translation>Na liście nie ma plików PDF do usunięcia.</translation>
    </message>
    <message>
        <source>No PDF file(s) is selected to remove.</source>
        <translation>Nie zaznaczono plików PDF do usunięcia.</translation>
    </message>
    <message>
        <source>No PDF file is present in the list to remove</source>
        <translation>Na liście nie ma pliku PDF do usunięcia.</translation>
    </message>
    <message>
        <source>Are you sure to remove all the list items from the list?</source>
        <translation>Czy na pewno usunąć wszystkie elementy z listy?</translation>
    </message>
    <message>
        <source>Please select list item to set PDF file merge setting.</source>
        <translation>Zaznacz element listy, aby określić ustawienia scalania pliku PDF.</translation>
    </message>
    <message>
        <source>Please select valid PDF file(s) to Merge.</source>
        <translation>Wybierz prawidłowe pliki PDF do scalenia.</translation>
    </message>
    <message>
        <source>Please select atleast two valid PDF file(s) to Merge.</source>
        <translation>Wybierz co najmniej dwa prawidłowe pliki PDF do scalenia.</translation>
    </message>
    <message>
        <source>Select folder to search PDF file(s)</source>
        <translation>Wybierz katalog, w którym mają zostać wyszukane pliki PDF</translation>
    </message>
    <message>
        <source>Encrypted File</source>
        <translation>Zaszyfrowany plik</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Wszystkie strony</translation>
    </message>
    <message>
        <source>All Even Pages</source>
        <translation>Wszystkie strony parzyste</translation>
    </message>
    <message>
        <source>All Odd Pages</source>
        <translation>Wszystkie strony nieparzyste</translation>
    </message>
    <message>
        <source>No item present in the list to remove</source>
        <translation>Na liście nie ma elementów do usunięcia.</translation>
    </message>
    <message>
        <source>No item(s) is selected to remove.</source>
        <translation>Nie zaznaczono elementów do usunięcia.</translation>
    </message>
    <message>
        <source>Please add PDF file page range to continue the PDF Merge process.</source>
        <translation>Dodaj zakres stron pliku PDF, aby kontynuować scalanie.</translation>
    </message>
    <message>
        <source>Please select PDF file pages to continue the PDF Merge process.</source>
        <translation>Zaznacz strony pliku PDF, aby kontynuować scalanie.</translation>
    </message>
    <message>
        <source>You are applying this setting to all PDF files in the list,previously all
settings will be discarded,Do you want to continue it?</source>
        <translation>To ustawienie zostanie zastosowane do wszystkich plików PDF na liście, a wszystkie
dotychczasowe ustawienia zostaną odrzucone. Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Please wait while PDF merging process is running.</source>
        <translation>Proszę czekać, trwa scalanie plików PDF.</translation>
    </message>
    <message>
        <source>Please enter PDF file name.</source>
        <translation>Wprowadź nazwę pliku PDF.</translation>
    </message>
    <message>
        <source>Please enter valid PDF file name.</source>
        <translation>Wprowadź prawidłową nazwę pliku PDF.</translation>
    </message>
    <message>
        <source>The password for the output PDF file cannot contain a double quote (&quot;). Please enter another password.</source>
        <translation>Hasło wynikowego pliku PDF nie może zawierać znaku cudzysłowu (&quot;). Wprowadź inne hasło.</translation>
    </message>
    <message>
        <source>The password for the output PDF file is too long: it can hold at most %1 bytes (UTF-8). Please enter a shorter password.</source>
        <translation>Hasło wynikowego pliku PDF jest za długie: może mieć najwyżej %1 bajtów (UTF-8). Wprowadź krótsze hasło.</translation>
    </message>
    <message>
        <source>File is used or open by another user.</source>
        <translation>Plik jest używany lub otwarty przez innego użytkownika.</translation>
    </message>
    <message>
        <source>Merging of PDF file(s) is in process.Do you want to want to cancel the PDF merging process?</source>
        <translation>Trwa scalanie plików PDF. Czy chcesz anulować scalanie?</translation>
    </message>
    <message>
        <source>Add a &amp;blank page after each file with an odd number of pages</source>
        <translation>Dodaj pustą st&amp;ronę po każdym pliku o nieparzystej liczbie stron</translation>
    </message>
    <message>
        <source>So that every file starts on a right-hand page when printed on both sides</source>
        <translation>Aby przy druku dwustronnym każdy plik zaczynał się na prawej stronie</translation>
    </message>
    <message>
        <source>Merging of PDF files have not done successfully.</source>
        <translation>Scalanie plików PDF nie powiodło się.</translation>
    </message>
</context>
<context>
    <name>PagePreview</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Strona %1 z %2</translation>
    </message>
    <message>
        <source>Click or press Escape to close</source>
        <translation>Kliknij lub naciśnij Esc, aby zamknąć</translation>
    </message>
</context>
<context>
    <name>PageThumbnailList</name>
    <message>
        <source>Pictures of the pages. A click or Ctrl+Space ticks or unticks a page; a double click or Space shows it large; Ctrl with the mouse wheel makes the pictures larger or smaller.</source>
        <translation>Miniatury stron. Kliknięcie lub Ctrl+Spacja zaznacza lub odznacza stronę; dwukrotne kliknięcie lub Spacja pokazuje ją w powiększeniu; Ctrl z kółkiem myszy powiększa lub zmniejsza miniatury.</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Selected PDF file is password protected</source>
        <translation>Wybrany plik PDF jest chroniony hasłem</translation>
    </message>
    <message>
        <source>Enter &amp;Password:</source>
        <translation>Wprowadź &amp;hasło:</translation>
    </message>
    <message>
        <source>&amp;Hide Password</source>
        <translation>&amp;Ukryj hasło</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>PasswordEntry</name>
    <message>
        <source>&amp;User Password:</source>
        <translation>Hasło &amp;użytkownika:</translation>
    </message>
    <message>
        <source>Use &apos; * &apos; to mas&amp;k the password strings</source>
        <translation>&amp;Maskuj hasło znakami &apos; * &apos;</translation>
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
        <translation>Plik %1 już istnieje. Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>PDF files cannot be written into the folder %1 (%2). Please choose another folder.</source>
        <translation>Nie można zapisać plików PDF w katalogu %1 (%2). Wybierz inny katalog.</translation>
    </message>
    <message>
        <source>%1 is a folder; an output PDF file cannot replace it.</source>
        <translation>%1 jest katalogiem; wynikowy plik PDF nie może go zastąpić.</translation>
    </message>
    <message>
        <source>%1 belongs to another user and cannot be replaced in this folder.</source>
        <translation>%1 należy do innego użytkownika i nie może zostać zastąpiony w tym katalogu.</translation>
    </message>
    <message>
        <source>%1 is the PDF file being split; it cannot be replaced by an output.</source>
        <translation>%1 to dzielony plik PDF; nie może zostać zastąpiony plikiem wynikowym.</translation>
    </message>
    <message>
        <source>The PDF splitting process could not go on: %1</source>
        <translation>Nie można kontynuować dzielenia pliku PDF: %1</translation>
    </message>
    <message>
        <source>the description cannot be written into the work folder</source>
        <translation>nie można zapisać opisu w katalogu roboczym</translation>
    </message>
</context>
<context>
    <name>SplitInfoPage</name>
    <message>
        <source>PDF File Name:</source>
        <translation>Nazwa pliku PDF:</translation>
    </message>
    <message>
        <source>Split PDF file, step 2 of 4: about the file to split</source>
        <translation>Dzielenie pliku PDF, krok 2 z 4: informacje o pliku</translation>
    </message>
    <message>
        <source>Selected PDF File Information</source>
        <translation>Informacje o wybranym pliku PDF</translation>
    </message>
    <message>
        <source>PDF File Location:</source>
        <translation>Położenie pliku PDF:</translation>
    </message>
    <message>
        <source>PDF File Size:</source>
        <translation>Rozmiar pliku PDF:</translation>
    </message>
    <message>
        <source>No. of Pages:</source>
        <translation>Liczba stron:</translation>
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
        <translation>Wybierz tę opcję, aby podzielić oryginalny plik PDF według zakresów stron: średnik oddziela wynikowe pliki PDF, przecinek wybiera pojedyncze strony oryginalnego pliku PDF, a łącznik oznacza zakres stron. Przykłady:
 4;8; = Tworzy dwa pliki PDF: pierwszy zawiera tylko stronę 4, a drugi tylko stronę 8.
5,7; = Tworzy plik PDF ze stronami 5 i 7 oryginalnego pliku PDF.
7; = Tworzy plik PDF zawierający tylko stronę 7 oryginalnego pliku PDF.
1-9; = Tworzy plik PDF z pierwszymi 9 stronami oryginalnego pliku PDF.</translation>
    </message>
    <message>
        <source>Select this option to split original PDF file into output PDF files according to given size in KB.For example if  original PDF file size is 200KB and you entered 50KB then 4 PDF files each having size 50KB will be generated as output.</source>
        <translation>Wybierz tę opcję, aby podzielić oryginalny plik PDF na wynikowe pliki PDF o podanym rozmiarze w KB. Na przykład jeśli oryginalny plik PDF ma 200 KB, a wprowadzisz 50 KB, zostaną utworzone 4 pliki PDF po 50 KB.</translation>
    </message>
    <message>
        <source>Select this option to split original PDF file into given number of pages.For example if number of pages entered is 4, then the original PDF file will get split into multiple PDF files in which each output PDF file contain 4 pages.</source>
        <translation>Wybierz tę opcję, aby podzielić oryginalny plik PDF według podanej liczby stron. Na przykład jeśli wprowadzisz 4, oryginalny plik PDF zostanie podzielony na kilka plików PDF, z których każdy zawiera 4 strony.</translation>
    </message>
    <message>
        <source>Select this option to create new PDF file which contain only even pages of the original PDF file.</source>
        <translation>Wybierz tę opcję, aby utworzyć nowy plik PDF zawierający tylko parzyste strony oryginalnego pliku PDF.</translation>
    </message>
    <message>
        <source>Select this option to create new PDF file which contain only odd pages of the original PDF file.</source>
        <translation>Wybierz tę opcję, aby utworzyć nowy plik PDF zawierający tylko nieparzyste strony oryginalnego pliku PDF.</translation>
    </message>
    <message>
        <source>Select this option to split original PDF file at its bookmarks: a new output PDF file starts at every page that a bookmark of the chosen level or above points to, and is named after that bookmark. For example, if level 1 is chosen and the bookmarks &quot;Introduction&quot; and &quot;Utilities&quot; point to pages 3 and 9 of a file of 12 pages, then 3 PDF files with pages 1-2, 3-8 and 9-12 will be generated: Split.0.pdf, Split.1 Introduction.pdf and Split.2 Utilities.pdf.</source>
        <translation>Wybierz tę opcję, aby podzielić oryginalny plik PDF według zakładek: nowy wynikowy plik PDF zaczyna się na każdej stronie, na którą wskazuje zakładka wybranego lub wyższego poziomu, i otrzymuje nazwę tej zakładki. Na przykład jeśli wybrano poziom 1, a zakładki „Wprowadzenie” i „Narzędzia” wskazują strony 3 i 9 pliku liczącego 12 stron, zostaną utworzone 3 pliki PDF ze stronami 1-2, 3-8 i 9-12: Split.0.pdf, Split.1 Wprowadzenie.pdf i Split.2 Narzędzia.pdf.</translation>
    </message>
    <message>
        <source>Split PDF file, step 3 of 4: how to split it</source>
        <translation>Dzielenie pliku PDF, krok 3 z 4: sposób podziału</translation>
    </message>
    <message>
        <source>Select PDF Split Options</source>
        <translation>Wybierz sposób podziału pliku PDF</translation>
    </message>
    <message>
        <source>Split PDF file by number of &amp;pages</source>
        <translation>Podziel plik PDF według &amp;liczby stron</translation>
    </message>
    <message>
        <source>Split PDF file by si&amp;ze(KB)</source>
        <translation>Podziel plik PDF według &amp;rozmiaru (KB)</translation>
    </message>
    <message>
        <source>Split PDF file by page &amp;range</source>
        <translation>Podziel plik PDF według zakre&amp;su stron</translation>
    </message>
    <message>
        <source>Split PDF file by &amp;even pages</source>
        <translation>Podziel plik PDF na strony p&amp;arzyste</translation>
    </message>
    <message>
        <source>Split PDF file by o&amp;dd pages</source>
        <translation>Podziel plik PDF na strony &amp;nieparzyste</translation>
    </message>
    <message>
        <source>Help for the software</source>
        <translation>Pomoc programu</translation>
    </message>
    <message>
        <source>Click next to continue the process....</source>
        <translation>Kliknij „Dalej”, aby kontynuować…</translation>
    </message>
    <message>
        <source>Help on: %1</source>
        <translation>Pomoc: %1</translation>
    </message>
    <message>
        <source>Split PDF file by bookmarks</source>
        <translation>Podziel plik PDF według zakładek</translation>
    </message>
    <message>
        <source>Bookmark level</source>
        <translation>Poziom zakładek</translation>
    </message>
    <message>
        <source>Level 1 (top)</source>
        <translation>Poziom 1 (najwyższy)</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Poziom %1</translation>
    </message>
</context>
<context>
    <name>SplitResultDialog</name>
    <message>
        <source>PDF Splitting process is completed successfully.</source>
        <translation>Dzielenie pliku PDF zakończyło się pomyślnie.</translation>
    </message>
    <message>
        <source>PDF Splitting process is completed, but these output PDF files could not be written: %1 and %2 more.</source>
        <translation>Dzielenie pliku PDF zostało zakończone, ale nie udało się zapisać tych wynikowych plików PDF: %1 i pozostałe (%2).</translation>
    </message>
    <message>
        <source>PDF Splitting process is completed, but these output PDF files could not be written: %1.</source>
        <translation>Dzielenie pliku PDF zostało zakończone, ale nie udało się zapisać tych wynikowych plików PDF: %1.</translation>
    </message>
    <message>
        <source>PDF Splitting process is stopped: %1 of %2 output PDF files were written.</source>
        <translation>Dzielenie pliku PDF zostało zatrzymane. Zapisane wynikowe pliki PDF: %1 z %2.</translation>
    </message>
    <message>
        <source>PDF Splitting process is stopped: %1 output PDF files were written.</source>
        <translation>Dzielenie pliku PDF zostało zatrzymane. Zapisane wynikowe pliki PDF: %1.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Split, done: the output PDF files written</source>
        <translation>Dzielenie zakończone: zapisane wynikowe pliki PDF</translation>
    </message>
    <message>
        <source>Source PDF File:</source>
        <translation>Źródłowy plik PDF:</translation>
    </message>
    <message>
        <source>Split PDF File Location:</source>
        <translation>Położenie podzielonych plików PDF:</translation>
    </message>
    <message>
        <source>Total Number of output PDF files:</source>
        <translation>Łączna liczba wynikowych plików PDF:</translation>
    </message>
    <message>
        <source>Output PDF files</source>
        <translation>Wynikowe pliki PDF</translation>
    </message>
    <message>
        <source>In %1; Enter or a double click opens one</source>
        <translation>W katalogu %1; Enter lub dwukrotne kliknięcie otwiera plik</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>File No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Splitted PDF Files Names</source>
        <translation>Nazwy podzielonych plików PDF</translation>
    </message>
</context>
<context>
    <name>SplitRunPage</name>
    <message>
        <source>Please wait,while PDF splitting process is in progress....</source>
        <translation>Proszę czekać, trwa dzielenie pliku PDF…</translation>
    </message>
    <message>
        <source>Do you want to stop the PDF Splitting process?</source>
        <translation>Czy chcesz zatrzymać dzielenie pliku PDF?</translation>
    </message>
    <message>
        <source>Split PDF file, step 4 of 4: where the outputs go, their description and password</source>
        <translation>Dzielenie pliku PDF, krok 4 z 4: położenie, opis i hasło plików wynikowych</translation>
    </message>
    <message>
        <source>Help for the software</source>
        <translation>Pomoc programu</translation>
    </message>
    <message>
        <source>Please wait while PDF splitting process is running.</source>
        <translation>Proszę czekać, trwa dzielenie pliku PDF.</translation>
    </message>
    <message>
        <source>Select destination path to save the splitted PDF files</source>
        <translation>Wybierz katalog docelowy dla podzielonych plików PDF</translation>
    </message>
    <message>
        <source>Select destination path to save output PDF files</source>
        <translation>Wybierz katalog docelowy dla wynikowych plików PDF</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Wskaż katalog docelowy</translation>
    </message>
    <message>
        <source>Output PDF file n&amp;ame:</source>
        <translation>&amp;Nazwa wynikowego pliku PDF:</translation>
    </message>
    <message>
        <source>Apply password on the output PDF file(s)</source>
        <translation>Hasło wynikowych plików PDF</translation>
    </message>
    <message>
        <source>Apply &amp;existing password in the output PDF file(s)</source>
        <translation>Użyj &amp;istniejącego hasła dla wynikowych plików PDF</translation>
    </message>
    <message>
        <source>Apply no &amp;password in the output PDF file(s)</source>
        <translation>&amp;Bez hasła dla wynikowych plików PDF</translation>
    </message>
    <message>
        <source>Apply new Passwo&amp;rd in the output PDF file(s)</source>
        <translation>Ustaw nowe &amp;hasło dla wynikowych plików PDF</translation>
    </message>
    <message>
        <source>Please wait for the running process...</source>
        <translation>Proszę czekać na zakończenie bieżącej operacji…</translation>
    </message>
    <message>
        <source>&amp;Split</source>
        <translation>Podzi&amp;el</translation>
    </message>
    <message>
        <source>Click Split button to start the PDF splitting process.</source>
        <translation>Kliknij „Podziel”, aby rozpocząć dzielenie pliku PDF.</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Za&amp;trzymaj</translation>
    </message>
    <message>
        <source>Click Stop button to stop the PDF splitting process.</source>
        <translation>Kliknij „Zatrzymaj”, aby zatrzymać dzielenie pliku PDF.</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>strona %1 z %2</translation>
    </message>
</context>
<context>
    <name>SplitSource</name>
    <message>
        <source>Please select valid PDF file to Split.</source>
        <translation>Wybierz prawidłowy plik PDF do podzielenia.</translation>
    </message>
</context>
<context>
    <name>SplitSourcePage</name>
    <message>
        <source>Please drop only one PDF file to split.</source>
        <translation>Upuść tylko jeden plik PDF do podzielenia.</translation>
    </message>
    <message>
        <source>Split PDF file, step 1 of 4: the file to split</source>
        <translation>Dzielenie pliku PDF, krok 1 z 4: plik do podzielenia</translation>
    </message>
    <message>
        <source>Select PDF to Split</source>
        <translation>Wybierz plik PDF do podzielenia</translation>
    </message>
    <message>
        <source>Select &amp;File</source>
        <translation>Wybierz p&amp;lik</translation>
    </message>
    <message>
        <source>Select PDF file to split into multiple PDF files</source>
        <translation>Wybierz plik PDF, który ma zostać podzielony na kilka plików PDF</translation>
    </message>
</context>
<context>
    <name>SplitTexts</name>
    <message>
        <source>Please enter number of pages to split the PDF file</source>
        <translation>Wprowadź liczbę stron, według której plik PDF ma zostać podzielony.</translation>
    </message>
    <message>
        <source>Please enter page number greater than zero to split the PDF file</source>
        <translation>Wprowadź liczbę stron większą od zera, aby podzielić plik PDF.</translation>
    </message>
    <message>
        <source>Number of pages cannot be greater than total pages of the PDF file.
Enter valid number of pages to split PDF file</source>
        <translation>Liczba stron nie może być większa niż łączna liczba stron pliku PDF.
Wprowadź prawidłową liczbę stron, aby podzielić plik PDF.</translation>
    </message>
    <message>
        <source>Please enter file size to split the PDF file</source>
        <translation>Wprowadź rozmiar pliku, według którego plik PDF ma zostać podzielony.</translation>
    </message>
    <message>
        <source>Please enter file size greater than zero to split the PDF file</source>
        <translation>Wprowadź rozmiar pliku większy od zera, aby podzielić plik PDF.</translation>
    </message>
    <message>
        <source>Size is greater then file size,please enter valid size to split the PDF file</source>
        <translation>Podany rozmiar jest większy niż rozmiar pliku. Wprowadź prawidłowy rozmiar, aby podzielić plik PDF.</translation>
    </message>
    <message>
        <source>Please enter page range to split the PDF file</source>
        <translation>Wprowadź zakres stron, aby podzielić plik PDF.</translation>
    </message>
    <message>
        <source>Please choose the bookmark level to split the PDF file</source>
        <translation>Wybierz poziom zakładek, aby podzielić plik PDF.</translation>
    </message>
    <message>
        <source>Please choose a bookmark level of 1 or more to split the PDF file</source>
        <translation>Wybierz poziom zakładek równy 1 lub wyższy, aby podzielić plik PDF.</translation>
    </message>
    <message>
        <source>The PDF file has no bookmarks, so it cannot be split by bookmarks.</source>
        <translation>Plik PDF nie zawiera zakładek, więc nie można go podzielić według zakładek.</translation>
    </message>
    <message>
        <source>Please enter PDF file name</source>
        <translation>Wprowadź nazwę pliku PDF.</translation>
    </message>
    <message>
        <source>Please enter valid PDF file name</source>
        <translation>Wprowadź prawidłową nazwę pliku PDF.</translation>
    </message>
    <message>
        <source>No password is applied in the input PDF file.</source>
        <translation>Źródłowy plik PDF nie jest chroniony hasłem.</translation>
    </message>
    <message>
        <source>Please enter a password without double quotes (&quot;) for the output PDF file.</source>
        <translation>Wprowadź dla wynikowego pliku PDF hasło bez znaków cudzysłowu (&quot;).</translation>
    </message>
    <message>
        <source>The password of the input PDF file contains a double quote (&quot;), which cannot be applied to the output PDF file(s). Please apply a new password or no password.</source>
        <translation>Hasło źródłowego pliku PDF zawiera znak cudzysłowu (&quot;), więc nie można go zastosować do wynikowych plików PDF. Ustaw nowe hasło lub zrezygnuj z hasła.</translation>
    </message>
    <message>
        <source>The password for the output PDF file is too long. Please enter a password of at most %1 bytes (as many plain letters and digits, fewer other characters).</source>
        <translation>Hasło wynikowego pliku PDF jest za długie. Wprowadź hasło o długości najwyżej %1 bajtów (tyle samo zwykłych liter i cyfr, mniej innych znaków).</translation>
    </message>
    <message>
        <source>The password of the input PDF file is longer than %1 bytes and cannot be applied to the output PDF file(s). Please apply a new password or no password.</source>
        <translation>Hasło źródłowego pliku PDF jest dłuższe niż %1 bajtów i nie można go zastosować do wynikowych plików PDF. Ustaw nowe hasło lub zrezygnuj z hasła.</translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <source>Start: split a PDF file or merge PDF files</source>
        <translation>Start: dzielenie pliku PDF lub scalanie plików PDF</translation>
    </message>
    <message>
        <source>Select an option to process PDF file</source>
        <translation>Wybierz, co zrobić z plikiem PDF</translation>
    </message>
    <message>
        <source>&amp;Split PDF file</source>
        <translation>P&amp;odziel plik PDF</translation>
    </message>
    <message>
        <source>&amp;Merge PDF Files</source>
        <translation>&amp;Scal pliki PDF</translation>
    </message>
    <message>
        <source>Select this option to split large PDF file into small PDF files using various options.</source>
        <translation>Wybierz tę opcję, aby na różne sposoby podzielić duży plik PDF na mniejsze pliki PDF.</translation>
    </message>
    <message>
        <source>Select this option to merge multiple PDF documents into a single PDF document using page range and page order.</source>
        <translation>Wybierz tę opcję, aby scalić wiele dokumentów PDF w jeden dokument PDF, wybierając zakres i kolejność stron.</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>A required file is missing to run the software,Please reinstall the software.</source>
        <translation>Brak pliku wymaganego do uruchomienia programu. Zainstaluj program ponownie.</translation>
    </message>
    <message>
        <source>Are you sure to close the application?</source>
        <translation>Czy na pewno zamknąć aplikację?</translation>
    </message>
    <message>
        <source>Please stop the running process to close the application.</source>
        <translation>Zatrzymaj bieżącą operację, aby zamknąć aplikację.</translation>
    </message>
    <message>
        <source>Please enter valid folder path to save the output PDF files</source>
        <translation>Wprowadź prawidłową ścieżkę katalogu, w którym mają zostać zapisane wynikowe pliki PDF.</translation>
    </message>
    <message>
        <source>Please enter password for the output PDF file.</source>
        <translation>Wprowadź hasło dla wynikowego pliku PDF.</translation>
    </message>
    <message>
        <source>The name of this PDF file is not UTF-8 text, so the software cannot open it under that name. Please rename the file and try again.</source>
        <translation>Nazwa tego pliku PDF nie jest tekstem UTF-8, więc program nie może otworzyć go pod tą nazwą. Zmień nazwę pliku i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Select destination path to save Unprotected PDF file</source>
        <translation>Wybierz katalog docelowy dla niezabezpieczonego pliku PDF</translation>
    </message>
</context>
<context>
    <name>WizardPage</name>
    <message>
        <source>The operation could not be completed: %1</source>
        <translation>Nie można ukończyć operacji: %1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>H&amp;ome</source>
        <translation>Strona &amp;główna</translation>
    </message>
    <message>
        <source>Click Home to get on the software home page</source>
        <translation>Kliknij „Strona główna”, aby przejść do strony głównej programu</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>Click back to get on the previous page</source>
        <translation>Kliknij „Wstecz”, aby przejść do poprzedniej strony</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Close the application</source>
        <translation>Zamknij aplikację</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Software Webpage</source>
        <translation>Strona internetowa programu</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>The next page cannot be shown: %1</source>
        <translation>Nie można wyświetlić następnej strony: %1</translation>
    </message>
</context>
</TS>
