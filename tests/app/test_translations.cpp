// The window in the desktop's language. Each language case runs as a test
// of its own under that LANG (see CMakeLists.txt); run without it, they skip.

#include "app/aboutdialog.h"
#include "app/startpage.h"
#include "app/translations.h"
#include "common/runtexts.h"
#include "common/texts.h"
#include "common/uilanguage.h"
#include "common/workfolder.h"
#include "inspect/inspecttexts.h"
#include "inspect/pdflibrary.h"
#include "kit/artwork.h"
#include "kit/style.h"
#include "merge/mergelistpage.h"
#include "merge/mergetexts.h"
#include "merge/outputpage.h"
#include "merge/pageselection.h"
#include "pdffixtures.h"
#include "split/splitinfopage.h"
#include "split/splitoptionspage.h"
#include "split/splitresultdialog.h"
#include "split/splitrunpage.h"
#include "split/splitsourcepage.h"
#include "split/splittexts.h"
#include "testsupport.h"
#include "widgetdriver.h"
#include "wizardwalk.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <memory>
#include <set>
#include <span>

namespace
{

// Controls carry their number, written in decimal, as object name, which is what findChild looks
// for.
QString id(int value)
{
    return QString::number(value);
}

// The prefix is compared with LANG alone, so "de_DE" matches "de_DE.UTF-8" and "ar" matches an
// Arabic desktop of any region. An unset LANG reads as empty and matches no prefix used here.
bool runningUnder(const char* prefix)
{
    return qEnvironmentVariable("LANG").startsWith(QLatin1String(prefix));
}

// The start page of a left-to-right translation: the desktop's language
// found, the window's texts and a text defined before the translation was
// installed in it, and Qt's own buttons from Debian's translation of Qt.
void checkStartPage(const QString& language, const QString& split, const QString& merge,
                    const QString& closeQuestion, const QString& qtYes)
{
    // The translation is installed before the page is built, so that the controls get their
    // captions in the new language. A failed check leaves this helper and not its caller, which is
    // why the callers do nothing after calling it.
    QCOMPARE(Translations::Install(*qApp), language);
    QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
    CVelumarcProjDlg page;
    auto* splitRadio = page.findChild<QRadioButton*>(id(CVelumarcProjDlg::SplitId));
    auto* mergeRadio = page.findChild<QRadioButton*>(id(CVelumarcProjDlg::MergeId));
    QVERIFY(splitRadio && mergeRadio);
    QCOMPARE(splitRadio->text(), split);
    QCOMPARE(mergeRadio->text(), merge);
    // The constant is turned into a string here, after the installation, and that is when its
    // translation has to be found.
    QCOMPARE(QString(Texts::CloseQuestion), closeQuestion);
    // Qt keeps the captions of its standard buttons under the context QPlatformTheme, so this asks
    // Qt's own catalogue and not the program's.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), qtYes);
}

// The paths are made up and no file is written: outputs(2) gives /tmp/Split.0.pdf and
// /tmp/Split.1.pdf. The tests that use them look at the number of outputs in the headline.
QStringList outputs(int count)
{
    QStringList paths;
    for (int index = 0; index < count; ++index)
        paths << QStringLiteral("/tmp/Split.%1.pdf").arg(index);
    return paths;
}

// The flag marks the run as stopped. An empty planned count stands for a total that is not known,
// and the headline then gives the written count without an "of".
QString stoppedHeadline(int written, std::optional<int> planned)
{
    return CTamberPDFOutputSplitFilesDlg::headline(outputs(written), {}, {true, planned});
}

// QIcon has no comparison of its own, so two icons are compared by the pixels they draw at one
// fixed size.
QImage imageOf(const QIcon& icon)
{
    return icon.pixmap(QSize(16, 16)).toImage();
}

// U+2066 opens and U+2069 closes a stretch of text that is laid out left to right on its own, so a
// file name keeps its order inside an Arabic sentence.
const QChar LeftToRightIsolate(0x2066);
const QChar PopDirectionalIsolate(0x2069);

// A text a page of the wizard shows, in English and translated, as the
// control holds it (with its "&").
struct PageText {
    // The page name must be spelt as the walk reports it. A row with a misspelt name would match
    // no page, and the check of visited pages in eachPageSpeaksTheDesktopLanguage would then fail.
    const char* page;
    // The English text must be absent from the page, so a text that reads the same in both
    // languages cannot serve as a row: it would be reported as untranslated.
    const char* english;
    const char* translated;
};

// The rows are samples, with at least one from each of the nine pages. The place of the "&"
// belongs to the compared text, so moving a mnemonic in the translation means changing the row as
// well.
const PageText German[] = {
    {"start", "&Split PDF file", "PDF-Datei &teilen"},
    {"start", "Select an option to process PDF file", "Wählen Sie aus, wie die PDF-Datei verarbeitet werden soll"},
    {"split source", "Select PDF to Split", "Zu teilende PDF-Datei auswählen"},
    {"split source", "Select &File", "&Datei auswählen"},
    {"split source", "&Next", "&Weiter"},
    {"split info", "Selected PDF File Information", "Informationen zur ausgewählten PDF-Datei"},
    {"split info", "No. of Pages:", "Anzahl der Seiten:"},
    {"split options", "Select PDF Split Options", "Optionen zum Teilen der PDF-Datei auswählen"},
    {"split options", "Split PDF file by page &range", "PDF-Datei nach Seiten&bereich teilen"},
    {"split run", "&Split", "&Teilen"},
    {"split run", "Apply password on the output PDF file(s)", "Passwort für die erstellten PDF-Dateien"},
    {"split run", "PDF File &Description", "PDF-Datei&beschreibung"},
    {"split result", "Source PDF File:", "Quell-PDF-Datei:"},
    {"split result", "Splitted PDF Files Names", "Namen der geteilten PDF-Dateien"},
    {"merge list", "Number of files:", "Anzahl der Dateien:"},
    {"merge list", "PDF Page Range", "Seitenbereich"},
    {"merge page settings", "Selected PDF file:", "Ausgewählte PDF-Datei:"},
    {"merge page settings", "From Page", "Von Seite"},
    {"merge output", "&Merge", "Zusammen&führen"},
    {"merge output", "Add a bookmark for each &file", "Für jede &Datei ein Lesezeichen hinzufügen"},
    {"merge output", "&Back", "&Zurück"},
};

// The strings are stored in reading order whatever way an editor shows them. The "&" therefore
// stands before the letter that is read next: in the first row that is the word's second letter.
const PageText Arabic[] = {
    {"start", "&Split PDF file", "ت&قسيم ملف PDF"},
    {"start", "Select an option to process PDF file", "اختر طريقة معالجة ملف PDF"},
    {"split source", "Select PDF to Split", "اختر ملف PDF المراد تقسيمه"},
    {"split source", "Select &File", "اختيار م&لف"},
    {"split source", "&Next", "ال&تالي"},
    {"split info", "Selected PDF File Information", "معلومات ملف PDF المحدد"},
    {"split info", "No. of Pages:", "عدد الصفحات:"},
    {"split options", "Select PDF Split Options", "اختر خيارات تقسيم ملف PDF"},
    {"split options", "Split PDF file by page &range", "تقسيم ملف PDF حسب &نطاق الصفحات"},
    {"split run", "&Split", "&تقسيم"},
    {"split run", "Apply password on the output PDF file(s)", "كلمة مرور ملفات PDF الناتجة"},
    {"split run", "PDF File &Description", "&وصف ملف PDF"},
    {"split result", "Source PDF File:", "ملف PDF المصدر:"},
    {"split result", "Splitted PDF Files Names", "أسماء ملفات PDF المقسّمة"},
    {"merge list", "Number of files:", "عدد الملفات:"},
    {"merge list", "PDF Page Range", "نطاق الصفحات"},
    {"merge page settings", "Selected PDF file:", "ملف PDF المحدد:"},
    {"merge page settings", "From Page", "من الصفحة"},
    {"merge output", "&Merge", "&دمج"},
    {"merge output", "Add a bookmark for each &file", "إضافة إشارة مرجعية لكل م&لف"},
    {"merge output", "&Back", "&رجوع"},
};

const PageText French[] = {
    {"start", "&Split PDF file", "&Diviser un fichier PDF"},
    {"start", "Select an option to process PDF file", "Choisissez comment traiter le fichier PDF"},
    {"split source", "Select PDF to Split", "Sélectionner le fichier PDF à diviser"},
    {"split source", "Select &File", "Sélectionner un f&ichier"},
    {"split source", "&Next", "&Suivant"},
    {"split info", "Selected PDF File Information", "Informations sur le fichier PDF sélectionné"},
    {"split info", "No. of Pages:", "Nombre de pages\u00a0:"},
    {"split options", "Select PDF Split Options", "Sélectionner les options de division du fichier PDF"},
    {"split options", "Split PDF file by page &range", "Diviser le fichier PDF par p&lage de pages"},
    {"split run", "&Split", "&Diviser"},
    {"split run", "Apply password on the output PDF file(s)", "Mot de passe des fichiers PDF de sortie"},
    {"split run", "PDF File &Description", "Descr&iption du fichier PDF"},
    {"split result", "Source PDF File:", "Fichier PDF source\u00a0:"},
    {"split result", "Splitted PDF Files Names", "Noms des fichiers PDF divisés"},
    {"merge list", "Number of files:", "Nombre de fichiers\u00a0:"},
    {"merge list", "PDF Page Range", "Plage de pages"},
    {"merge page settings", "Selected PDF file:", "Fichier PDF sélectionné\u00a0:"},
    {"merge page settings", "From Page", "De la page"},
    {"merge output", "&Merge", "Fu&sionner"},
    {"merge output", "Add a bookmark for each &file", "Ajouter un signet pour chaque fic&hier"},
    {"merge output", "&Back", "&Précédent"},
};

// The mnemonics have to be told apart within a page, not across pages. On the split run page, for
// example, D starts the split and P belongs to the description.
const PageText Spanish[] = {
    {"start", "&Split PDF file", "&Dividir un archivo PDF"},
    {"start", "Select an option to process PDF file", "Elija cómo procesar el archivo PDF"},
    {"split source", "Select PDF to Split", "Seleccionar el archivo PDF para dividir"},
    {"split source", "Select &File", "Seleccionar a&rchivo"},
    {"split source", "&Next", "Siguie&nte"},
    {"split info", "Selected PDF File Information", "Información del archivo PDF seleccionado"},
    {"split info", "No. of Pages:", "Número de páginas:"},
    {"split options", "Select PDF Split Options", "Seleccionar las opciones de división del archivo PDF"},
    {"split options", "Split PDF file by page &range", "Dividir el archivo PDF por interva&lo de páginas"},
    {"split run", "&Split", "&Dividir"},
    {"split run", "Apply password on the output PDF file(s)", "Contraseña de los archivos PDF de salida"},
    {"split run", "PDF File &Description", "Descri&pción del archivo PDF"},
    {"split result", "Source PDF File:", "Archivo PDF de origen:"},
    {"split result", "Splitted PDF Files Names", "Nombres de los archivos PDF divididos"},
    {"merge list", "Number of files:", "Número de archivos:"},
    {"merge list", "PDF Page Range", "Intervalo de páginas"},
    {"merge page settings", "Selected PDF file:", "Archivo PDF seleccionado:"},
    {"merge page settings", "From Page", "Desde la página"},
    {"merge output", "&Merge", "Co&mbinar"},
    {"merge output", "Add a bookmark for each &file", "Añadir un marcador por cada arc&hivo"},
    {"merge output", "&Back", "&Atrás"},
};

// The same verb can carry different mnemonics: D on the start page and V on the split run page.
// The two English captions are separate texts, so each can be given a letter that is free on its
// own page.
const PageText Italian[] = {
    {"start", "&Split PDF file", "&Dividi un file PDF"},
    {"start", "Select an option to process PDF file", "Scegli come elaborare il file PDF"},
    {"split source", "Select PDF to Split", "Seleziona il file PDF da dividere"},
    {"split source", "Select &File", "&Seleziona file"},
    {"split source", "&Next", "A&vanti"},
    {"split info", "Selected PDF File Information", "Informazioni sul file PDF selezionato"},
    {"split info", "No. of Pages:", "Numero di pagine:"},
    {"split options", "Select PDF Split Options", "Seleziona le opzioni di divisione del file PDF"},
    {"split options", "Split PDF file by page &range", "Dividi il file PDF per interva&llo di pagine"},
    {"split run", "&Split", "Di&vidi"},
    {"split run", "Apply password on the output PDF file(s)", "Password dei file PDF risultanti"},
    {"split run", "PDF File &Description", "D&escrizione del file PDF"},
    {"split result", "Source PDF File:", "File PDF di origine:"},
    {"split result", "Splitted PDF Files Names", "Nomi dei file PDF divisi"},
    {"merge list", "Number of files:", "Numero di file:"},
    {"merge list", "PDF Page Range", "Intervallo di pagine"},
    {"merge page settings", "Selected PDF file:", "File PDF selezionato:"},
    {"merge page settings", "From Page", "Dalla pagina"},
    {"merge output", "&Merge", "&Unisci"},
    {"merge output", "Add a bookmark for each &file", "Aggiungi un segnalibro per ogni &file"},
    {"merge output", "&Back", "In&dietro"},
};

// This table goes with the code pt_BR, not with Portuguese in general; pageTextsOf compares the
// whole code.
const PageText PortugueseBrazil[] = {
    {"start", "&Split PDF file", "&Dividir arquivo PDF"},
    {"start", "Select an option to process PDF file", "Selecione como processar o arquivo PDF"},
    {"split source", "Select PDF to Split", "Selecione o PDF a dividir"},
    {"split source", "Select &File", "&Selecionar arquivo"},
    {"split source", "&Next", "&Avançar"},
    {"split info", "Selected PDF File Information", "Informações do arquivo PDF selecionado"},
    {"split info", "No. of Pages:", "Número de páginas:"},
    {"split options", "Select PDF Split Options", "Selecione as opções de divisão do PDF"},
    {"split options", "Split PDF file by page &range", "Dividir arquivo PDF por intervalo de &páginas"},
    {"split run", "&Split", "&Dividir"},
    {"split run", "Apply password on the output PDF file(s)", "Senha dos arquivos PDF de saída"},
    {"split run", "PDF File &Description", "Descrição do arquivo &PDF"},
    {"split result", "Source PDF File:", "Arquivo PDF de origem:"},
    {"split result", "Splitted PDF Files Names", "Nomes dos arquivos PDF divididos"},
    {"merge list", "Number of files:", "Número de arquivos:"},
    {"merge list", "PDF Page Range", "Intervalo de páginas"},
    {"merge page settings", "Selected PDF file:", "Arquivo PDF selecionado:"},
    {"merge page settings", "From Page", "Da página"},
    {"merge output", "&Merge", "&Mesclar"},
    {"merge output", "Add a bookmark for each &file", "A&dicionar um marcador para cada arquivo"},
    {"merge output", "&Back", "&Voltar"},
};

// S is used on the start, split source, split run and merge output pages. That is no clash, as a
// mnemonic has to be unique within one page.
const PageText Dutch[] = {
    {"start", "&Split PDF file", "PDF-bestand &splitsen"},
    {"start", "Select an option to process PDF file", "Kies hoe het PDF-bestand moet worden verwerkt"},
    {"split source", "Select PDF to Split", "Te splitsen PDF-bestand selecteren"},
    {"split source", "Select &File", "Bestand &selecteren"},
    {"split source", "&Next", "&Volgende"},
    {"split info", "Selected PDF File Information", "Informatie over het geselecteerde PDF-bestand"},
    {"split info", "No. of Pages:", "Aantal pagina's:"},
    {"split options", "Select PDF Split Options", "Kies hoe het PDF-bestand wordt gesplitst"},
    {"split options", "Split PDF file by page &range", "PDF-bestand splitsen op paginabe&reik"},
    {"split run", "&Split", "&Splitsen"},
    {"split run", "Apply password on the output PDF file(s)", "Wachtwoord voor de PDF-uitvoerbestanden"},
    {"split run", "PDF File &Description", "Bes&chrijving van het PDF-bestand"},
    {"split result", "Source PDF File:", "Bron-PDF-bestand:"},
    {"split result", "Splitted PDF Files Names", "Namen van de gesplitste PDF-bestanden"},
    {"merge list", "Number of files:", "Aantal bestanden:"},
    {"merge list", "PDF Page Range", "Paginabereik"},
    {"merge page settings", "Selected PDF file:", "Geselecteerd PDF-bestand:"},
    {"merge page settings", "From Page", "Van pagina"},
    {"merge output", "&Merge", "&Samenvoegen"},
    {"merge output", "Add a bookmark for each &file", "Voor elk bestand een bla&dwijzer toevoegen"},
    {"merge output", "&Back", "&Terug"},
};

// "Podziel" is underlined at O on the start page and at D on the split run page, so the two rows
// are not interchangeable.
const PageText Polish[] = {
    {"start", "&Split PDF file", "P&odziel plik PDF"},
    {"start", "Select an option to process PDF file", "Wybierz, co zrobić z plikiem PDF"},
    {"split source", "Select PDF to Split", "Wybierz plik PDF do podzielenia"},
    {"split source", "Select &File", "Wybierz p&lik"},
    {"split source", "&Next", "&Dalej"},
    {"split info", "Selected PDF File Information", "Informacje o wybranym pliku PDF"},
    {"split info", "No. of Pages:", "Liczba stron:"},
    {"split options", "Select PDF Split Options", "Wybierz sposób podziału pliku PDF"},
    {"split options", "Split PDF file by page &range", "Podziel plik PDF według zakre&su stron"},
    {"split run", "&Split", "Po&dziel"},
    {"split run", "Apply password on the output PDF file(s)", "Hasło wynikowych plików PDF"},
    {"split run", "PDF File &Description", "&Opis pliku PDF"},
    {"split result", "Source PDF File:", "Źródłowy plik PDF:"},
    {"split result", "Splitted PDF Files Names", "Nazwy podzielonych plików PDF"},
    {"merge list", "Number of files:", "Liczba plików:"},
    {"merge list", "PDF Page Range", "Zakres stron"},
    {"merge page settings", "Selected PDF file:", "Wybrany plik PDF:"},
    {"merge page settings", "From Page", "Od strony"},
    {"merge output", "&Merge", "&Scal"},
    {"merge output", "Add a bookmark for each &file", "Dodaj zakładkę dla każdego pli&ku"},
    {"merge output", "&Back", "&Wstecz"},
};

// The texts to find on each page in language.
std::span<const PageText> pageTextsOf(const QString& language)
{
    // The codes are compared whole, in the form Translations::Install returns them. The span
    // points into tables that last as long as the program, so the caller may keep it.
    if (language == u"de")
        return German;
    if (language == u"ar")
        return Arabic;
    if (language == u"fr")
        return French;
    if (language == u"es")
        return Spanish;
    if (language == u"it")
        return Italian;
    if (language == u"pt_BR")
        return PortugueseBrazil;
    if (language == u"nl")
        return Dutch;
    if (language == u"pl")
        return Polish;
    // A language with no table gives an empty span, which eachPageSpeaksTheDesktopLanguage reports
    // as a failure with the language's code instead of passing with nothing compared.
    return {};
}

// Every text window shows: its labels, buttons, group titles and column
// headers.
QStringList textsOn(QWidget* window)
{
    QStringList texts;
    // The search covers all levels below the window and does not ask whether a control is visible,
    // so an English text left in a hidden control is found too.
    for (const QLabel* label : window->findChildren<QLabel*>())
        texts << label->text();
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QGroupBox* group : window->findChildren<QGroupBox*>())
        texts << group->title();
    for (const QTableView* table : window->findChildren<QTableView*>()) {
        // A table may have no model yet. The loop condition tests the pointer before it asks for
        // the column count.
        const QAbstractItemModel* model = table->model();
        for (int column = 0; model && column < model->columnCount(); ++column)
            texts << model->headerData(column, Qt::Horizontal).toString();
    }
    return texts;
}

// The mnemonics that two visible controls of window share, each with the
// captions sharing it.
QStringList sharedMnemonics(QWidget* window)
{
    // The map is sorted by letter, so the report comes out in the same order on every run.
    std::map<QChar, QStringList> captions;
    // Captions without a mnemonic give a null letter and are left out. isVisibleTo asks whether
    // the control would show if the window did, so controls hidden on purpose do not count as
    // clashes.
    const auto take = [&](const QWidget* widget, const QString& caption) {
        const QChar letter = MnemonicOf(caption);
        if (!letter.isNull() && widget->isVisibleTo(window))
            captions[letter] << caption;
    };
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        take(button, button->text());
    // A label's "&" acts as a mnemonic when the label has a buddy to pass the focus to. Without
    // one it is ordinary text, so such labels are left out.
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy())
            take(label, label->text());
    QStringList shared;
    // A letter with a single caption is fine. Two or more give one line: the letter, a colon and
    // the captions parted by slashes.
    for (const auto& [letter, sharing] : captions)
        if (sharing.size() > 1)
            shared << QStringLiteral("%1: %2").arg(letter, sharing.join(QStringLiteral(" / ")));
    return shared;
}

// The button that follows Back on a page, Next where there is one, and its
// Back, by control id. The split's last page runs its job from a row of
// its own, so there it is Close.
struct WayOn {
    // On the merge output page this is the Merge button, as that page has no Next.
    int forward;
    int back;
};
// The start page, the split result and the merge page settings have no entry and are not checked
// for button order. Each key must be a page name the walk reports, because
// eachPageSpeaksTheDesktopLanguage fails for a key that was never visited.
const std::map<QString, WayOn> WaysOn{
    {QStringLiteral("split source"), {CTamberSelectPDFFileToSplitDlg::NextId, CTamberSelectPDFFileToSplitDlg::BackId}},
    {QStringLiteral("split info"), {CTamberPDFFileSplitInfoDlg::NextId, CTamberPDFFileSplitInfoDlg::BackId}},
    {QStringLiteral("split options"), {CTamberPDFSplitOptionsDlg::NextId, CTamberPDFSplitOptionsDlg::BackId}},
    {QStringLiteral("split run"), {CTamberFinalPDFSplitDlg::CloseId, CTamberFinalPDFSplitDlg::BackId}},
    {QStringLiteral("merge list"), {CTamberPDFMergeFilesDlg1::NextId, CTamberPDFMergeFilesDlg1::BackId}},
    {QStringLiteral("merge output"), {CTamberPDFMergePDFOutputPathDlg::MergeId, CTamberPDFMergePDFOutputPathDlg::BackId}},
};

// Screen coordinates are used so that two buttons can be compared even when they sit in different
// parent widgets.
int centreX(const QWidget* widget)
{
    return widget->mapToGlobal(widget->rect().center()).x();
}

// What is wrong with the place of the button that follows page's Back:
// right of Back left to right, left of it right to left.
QString misplacedWayOn(const QString& page, QWidget* window)
{
    // A page without an entry has nothing to check, and the empty string says there is no fault.
    const auto way = WaysOn.find(page);
    if (way == WaysOn.end())
        return {};
    // A missing button is reported as a fault of the page, so the walk goes on and the other pages
    // are still checked.
    auto* forward = window->findChild<QPushButton*>(id(way->second.forward));
    auto* back = window->findChild<QPushButton*>(id(way->second.back));
    if (!forward || !back)
        return page + QStringLiteral(": no way on or no Back");
    const bool mirrored = window->isRightToLeft();
    // Left to right, with Back at 400 and Next at 500, "500 < 400" is false and so is mirrored: no
    // fault. With the same places in a mirrored window the two differ, and the message says Next
    // stands right of Back.
    if (mirrored != (centreX(forward) < centreX(back)))
        return page + QStringLiteral(": \"%1\" stands %2 of \"%3\"")
                          .arg(forward->text(), mirrored ? QStringLiteral("right") : QStringLiteral("left"),
                               back->text());
    return {};
}

// Fixtures for the walks through the wizard: a file to split and two to merge.
struct WalkFixtures {
    // The folder and all that the walks write into it are deleted with this object, so results
    // have to be read while it is alive.
    QTemporaryDir dir;
    QString report;             // 8 pages, titled
    QStringList mergeSources;   // 3 pages from 101, 4 pages from 201

    // A constructor cannot report a failed check to its test, so problems are left for valid(),
    // which each test asks before it starts a walk.
    WalkFixtures()
    {
        PdfFixtureOptions options;
        options.pages = 8;
        options.title = QStringLiteral("Quarterly figures");
        options.author = QStringLiteral("Ann Author");
        report = dir.filePath(QStringLiteral("report.pdf"));
        WriteFixturePdf(report, options);
        // The options are reset between files. Otherwise the report's title and author, and later
        // the first file's bookmark, would carry over into the next file.
        options = {};
        options.pages = 3;
        // Numbers from 101 and from 201 show which source a merged page came from: 103 is the
        // first file's third page, 202 the second file's second.
        options.firstPageNumber = 101;
        options.bookmarks = {{QStringLiteral("Summary"), 2}};
        mergeSources << dir.filePath(QStringLiteral("first.pdf"));
        WriteFixturePdf(mergeSources.last(), options);
        options = {};
        options.pages = 4;
        options.firstPageNumber = 201;
        mergeSources << dir.filePath(QStringLiteral("second.pdf"));
        WriteFixturePdf(mergeSources.last(), options);
    }

    // Each file is looked up on disk, as the constructor does not keep any result of writing them.
    bool valid() const
    {
        if (!dir.isValid() || !QFileInfo::exists(report))
            return false;
        for (const QString& source : mergeSources)
            if (!QFileInfo::exists(source))
                return false;
        return true;
    }

    // A new empty folder for one walk's outputs.
    QString folder(const QString& name) const
    {
        // mkpath also succeeds for a folder that is already there, so the folder is new only if
        // each walk uses a name of its own. When it fails, the empty string tells the caller.
        const QString path = dir.filePath(name);
        return QDir().mkpath(path) ? path : QString();
    }
};

} // namespace

// The tests share one application object, and an installed translation stays in it when a test
// ends. Tests tied to a language therefore ask runningUnder, or look at what Install returns, and
// skip elsewhere. The choice of a language is tested on lists passed in and does not depend on
// LANG.
class TestTranslations : public QObject
{
    Q_OBJECT

    // Both paths walked under the desktop's language, each page handed to
    // check; false when the walk itself failed.
    bool walkBothPaths(const WalkFixtures& fixtures, const WizardWalk::Visitor& check)
    {
        // One walk object does both paths, so its visitor sees the pages of the split first and
        // then those of the merge.
        WizardWalk walk(check);
        walk.split(fixtures.report, fixtures.folder(QStringLiteral("split")));
        // A failed check inside the walk leaves just the walk's own function. The state of the
        // running test has to be asked here, or the merge would start after a broken split.
        if (QTest::currentTestFailed())
            return false;
        walk.merge(fixtures.mergeSources, fixtures.folder(QStringLiteral("merge")));
        return !QTest::currentTestFailed();
    }

private slots:
    // Both steps run once, before any fixture is written or any page is built.
    void initTestCase()
    {
        PreparePdfLibrary();
        ApplyVisualStyle(*qApp);
    }

    void cleanup()
    {
        // Qt Test calls this after every test function and every data row, also after a failed
        // one, so no run starts with the work files of the last.
        CleanWorkFolder();
    }

    void chooseLanguage_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("chosen");
        // The region is dropped when no translation carries it: "de-DE" finds "de".
        QTest::newRow("region and language") << QStringList{"de-DE", "de"} << "de";
        QTest::newRow("language only") << QStringList{"ar"} << "ar";
        // Korean is not held, so the search moves on. "ar-EG" finds "ar", and German is never
        // reached although it is held as well.
        QTest::newRow("first one held wins") << QStringList{"ko-KR", "ar-EG", "de"} << "ar";
        // English counts as found although it is not in the list of translations. The empty result
        // means the built-in texts stay, and the German wish behind it is not used.
        QTest::newRow("English first stays English") << QStringList{"en-GB", "de-DE"} << "";
        QTest::newRow("C locale") << QStringList{"C"} << "";
        QTest::newRow("none held") << QStringList{"ko-KR", "ko"} << "";
        QTest::newRow("nothing") << QStringList{} << "";
        // The desktop writes the code with a hyphen and the translation with an underscore, so the
        // two forms have to be matched.
        QTest::newRow("region kept") << QStringList{"pt-BR"} << "pt_BR";
        // Neither Portugal's Portuguese nor the bare language may fall back to the Brazilian
        // translation, so the window stays English.
        QTest::newRow("other region") << QStringList{"pt-PT", "pt"} << "";
        // The script in the middle is ignored along with the region.
        QTest::newRow("script and region") << QStringList{"de-Latn-DE"} << "de";
    }

    void chooseLanguage()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, chosen);
        // A fixed list is passed in place of the translations actually built, so the expected
        // results do not shift when a language is added.
        const QStringList available{QStringLiteral("de"), QStringLiteral("ar"),
                                    QStringLiteral("pt_BR")};
        QCOMPARE(Translations::ChooseLanguage(languages, available), chosen);
    }

    void translationsBuilt()
    {
        const QStringList languages = Translations::AvailableLanguages();
        QVERIFY2(languages.contains(QStringLiteral("de")), qPrintable(languages.join(u' ')));
        // Each code is checked by itself, and a failure prints the languages that were found,
        // which shows what is missing.
        for (const char* language : {"de", "ar", "fr", "es", "it", "ja", "zh_CN", "pt_BR", "nl", "pl"})
            QVERIFY2(languages.contains(QLatin1String(language)), qPrintable(languages.join(u' ')));
    }

    // Both paths in the desktop's language: on each page a few of its texts
    // in that language and not in English, and Next (or what follows Back
    // where there is none) after Back in the reading order: left of it
    // right to left.
    void eachPageSpeaksTheDesktopLanguage()
    {
        // With no list passed, Install takes the desktop's languages. An empty answer means that
        // English stays, and there is nothing to compare.
        const QString language = Translations::Install(*qApp);
        if (language.isEmpty())
            QSKIP("run under the LANG of a translated desktop");
        const std::span<const PageText> expected = pageTextsOf(language);
        // A translation without sample texts fails here with its code, before the long walk
        // begins.
        QVERIFY2(!expected.empty(), qPrintable(language));
        WalkFixtures fixtures;
        QVERIFY(fixtures.valid());

        // Faults are collected and not checked on the spot, because a failed QVERIFY inside the
        // function would leave the function and not the test. One run then lists what is wrong on
        // all pages.
        QStringList faults;
        std::set<QString> visited;
        const bool walked = walkBothPaths(fixtures, [&](const QString& page, QWidget* window) {
            visited.insert(page);
            const QStringList shown = textsOn(window);
            for (const PageText& text : expected) {
                // The table covers the whole wizard, so rows for other pages are passed over at
                // each visit.
                if (page != QLatin1String(text.page))
                    continue;
                const QString translated = QString::fromUtf8(text.translated);
                const QString english = QString::fromUtf8(text.english);
                // The whole caption must match, "&" included. A translation that is merely part of
                // a longer text does not count.
                if (!shown.contains(translated))
                    faults << page + QStringLiteral(": no \"") + translated + u'"';
                if (shown.contains(english))
                    faults << page + QStringLiteral(": English \"") + english + u'"';
            }
            const QString misplaced = misplacedWayOn(page, window);
            if (!misplaced.isEmpty())
                faults << misplaced;
        });
        // The failure has already been recorded by the walk, so the test just ends; checks on a
        // half-walked wizard would add misleading messages.
        if (!walked)
            return;
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        // Without this, a page the walk never reached would have no faults and would seem to have
        // passed.
        for (const PageText& text : expected)
            QVERIFY2(visited.count(QString::fromUtf8(text.page)), text.page);
        // The same holds for the button order, which is checked as the pages go by: each page with
        // an entry must have been seen.
        for (const auto& [page, way] : WaysOn)
            QVERIFY2(visited.count(page), qPrintable(page));
    }

    // No two controls shown together share a mnemonic, so that each one
    // reaches its own control.
    void noPageSharesAMnemonic()
    {
        if (Translations::Install(*qApp).isEmpty())
            QSKIP("run under the LANG of a translated desktop");
        WalkFixtures fixtures;
        QVERIFY(fixtures.valid());
        QStringList faults;
        std::set<QString> visited;
        const bool walked = walkBothPaths(fixtures, [&](const QString& page, QWidget* window) {
            // The set keeps each page once, so a page met twice does not raise the count checked
            // at the end.
            visited.insert(page);
            for (const QString& shared : sharedMnemonics(window))
                faults << page + QStringLiteral(": ") + shared;
        });
        if (!walked)
            return;
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        // The nine are the start page, five more pages of the split and three of the merge. A page
        // added to the walk changes this number.
        QCOMPARE(visited.size(), size_t(9));
    }

    // Every text shown on the way fits the room it has, in English or in
    // the desktop's language.
    void nothingIsCutOff()
    {
        // The returned code is not looked at, as the test is just as useful in English and should
        // not skip there.
        Translations::Install(*qApp);
        WalkFixtures fixtures;
        QVERIFY(fixtures.valid());
        QStringList faults;
        const bool walked = walkBothPaths(fixtures, [&](const QString& page, QWidget* window) {
            for (const QString& cut : CutTexts(window))
                faults << page + QStringLiteral(": ") + cut;
        });
        if (!walked)
            return;
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The French window writes the very files the English one does: only
    // the words on the way differ.
    void frenchWalkWritesTheEnglishFiles()
    {
        // Both walks happen in one run, and the language cannot be taken back to English
        // afterwards here, so the order of the steps below matters.
        if (!runningUnder("fr_FR"))
            QSKIP("run under LANG=fr_FR.UTF-8");
        // English first: nothing is installed yet in this run.
        QCOMPARE(QCoreApplication::translate("StartPage", "&Split PDF file"),
                 QStringLiteral("&Split PDF file"));
        WalkFixtures fixtures;
        QVERIFY(fixtures.valid());
        // Four folders keep the outputs apart: no walk meets files from another, which could bring
        // up questions about overwriting.
        const QString englishSplit = fixtures.folder(QStringLiteral("en-split"));
        const QString englishMerge = fixtures.folder(QStringLiteral("en-merge"));
        const QString frenchSplit = fixtures.folder(QStringLiteral("fr-split"));
        const QString frenchMerge = fixtures.folder(QStringLiteral("fr-merge"));
        for (const QString& folder : {englishSplit, englishMerge, frenchSplit, frenchMerge})
            QVERIFY(!folder.isEmpty());

        QStringList shownCaptions;
        // The start page's caption is noted in each walk as proof of the language it ran in.
        // Otherwise two English walks would give equal files and prove nothing.
        const auto recordStart = [&shownCaptions](const QString& page, QWidget* window) {
            if (page == QLatin1String("start"))
                if (auto* split = window->findChild<QRadioButton*>(id(CVelumarcProjDlg::SplitId)))
                    shownCaptions << split->text();
        };
        QStringList englishMessages;
        {
            // The walk lives in its own block so that it is gone, with whatever it holds, before
            // the language changes.
            WizardWalk walk(recordStart);
            walk.split(fixtures.report, englishSplit);
            if (QTest::currentTestFailed())
                return;
            walk.merge(fixtures.mergeSources, englishMerge);
            if (QTest::currentTestFailed())
                return;
            // The messages are copied out because the walk is destroyed at the end of the block.
            englishMessages = walk.messages();
        }
        // cleanup() runs after the whole test, so the work folder is emptied by hand between the
        // two walks.
        CleanWorkFolder();
        QCOMPARE(Translations::Install(*qApp), QStringLiteral("fr"));
        QStringList frenchMessages;
        {
            WizardWalk walk(recordStart);
            walk.split(fixtures.report, frenchSplit);
            if (QTest::currentTestFailed())
                return;
            walk.merge(fixtures.mergeSources, frenchMerge);
            if (QTest::currentTestFailed())
                return;
            frenchMessages = walk.messages();
        }
        QCOMPARE(shownCaptions,
                 (QStringList{QStringLiteral("&Split PDF file"), QStringLiteral("&Diviser un fichier PDF")}));

        // The English walk did its work: the three parts asked for, and the
        // merged file with its blank page after the odd file.
        const QDir parts(englishSplit);
        // Sorting by name gives the parts a fixed order, on which the page numbers below depend.
        const QStringList partNames = parts.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
        // The count is checked first, since the lines below index the list up to 2.
        QCOMPARE(partNames.size(), 3);
        // The report's pages are numbered from 1 to 8. The parts hold 1 and 2, then 4 and 6, then
        // 7; pages 3, 5 and 8 belong to none of them.
        QCOMPARE(ReadPageNumbers(parts.filePath(partNames[0])), (std::vector<int>{1, 2}));
        QCOMPARE(ReadPageNumbers(parts.filePath(partNames[1])), (std::vector<int>{4, 6}));
        QCOMPARE(ReadPageNumbers(parts.filePath(partNames[2])), (std::vector<int>{7}));
        const QDir merged(englishMerge);
        const QStringList mergedNames = merged.entryList({QStringLiteral("*.pdf")}, QDir::Files);
        QCOMPARE(mergedNames.size(), 1);
        // The first file's three pages are an odd number, so a blank page, read as 0, brings them
        // to four. Of the second file's pages, 201 to 204, the second and fourth follow.
        QCOMPARE(ReadPageNumbers(merged.filePath(mergedNames[0])),
                 (std::vector<int>{101, 102, 103, 0, 202, 204}));
        QVERIFY(!ReadBookmarkLines(merged.filePath(mergedNames[0])).isEmpty());

        // The English files were checked against known pages above, so equality is enough to prove
        // the French ones right. Without those checks, two equally wrong walks would pass.
        QCOMPARE(DescribePdfFiles(frenchSplit), DescribePdfFiles(englishSplit));
        QCOMPARE(DescribePdfFiles(frenchMerge), DescribePdfFiles(englishMerge));
        // One message per walk is expected, the one that ends the merge. The size is checked
        // before the first entry is read.
        QCOMPARE(englishMessages.size(), 1);
        QCOMPARE(frenchMessages.size(), 1);
        QVERIFY2(frenchMessages[0].startsWith(QStringLiteral("La fusion des fichiers PDF est terminée.")),
                 qPrintable(frenchMessages[0]));
        // The name is taken from the English folder: both walks are expected to give the merged
        // file the same name.
        QVERIFY2(frenchMessages[0].contains(mergedNames[0]), qPrintable(frenchMessages[0]));
    }

    void germanStartPage()
    {
        if (!runningUnder("de_DE"))
            QSKIP("run under LANG=de_DE.UTF-8");
        // The returned code is checked before the texts, so a missing translation shows up as such
        // and not as a wrong caption.
        QCOMPARE(Translations::Install(*qApp), QStringLiteral("de"));
        QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);

        CVelumarcProjDlg page;
        auto* split = page.findChild<QRadioButton*>(id(CVelumarcProjDlg::SplitId));
        auto* merge = page.findChild<QRadioButton*>(id(CVelumarcProjDlg::MergeId));
        QVERIFY(split && merge);
        QCOMPARE(split->text(), QStringLiteral("PDF-Datei &teilen"));
        QCOMPARE(merge->text(), QStringLiteral("PDF-Dateien &zusammenführen"));
        // The group box is looked up by type alone, which gives the first one found on the page.
        auto* group = page.findChild<QGroupBox*>();
        QVERIFY(group);
        QCOMPARE(group->title(), QStringLiteral("Wählen Sie aus, wie die PDF-Datei verarbeitet werden soll"));
        // A text defined before the translation was installed follows it too.
        QCOMPARE(QString(Texts::CloseQuestion),
                 QStringLiteral("Möchten Sie die Anwendung wirklich beenden?"));
        // Qt's own buttons come from Debian's translations.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
    }

    void arabicWindowIsRightToLeft()
    {
        if (!runningUnder("ar"))
            QSKIP("run under LANG=ar_EG.UTF-8");
        QCOMPARE(Translations::Install(*qApp), QStringLiteral("ar"));
        QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);

        CVelumarcProjDlg page;
        // The page has to be shown, as the layout gives the buttons their final places then.
        // Before that, the positions compared below mean nothing.
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(page.isRightToLeft());
        auto* split = page.findChild<QRadioButton*>(id(CVelumarcProjDlg::SplitId));
        QVERIFY(split);
        QCOMPARE(split->text(), QStringLiteral("ت&قسيم ملف PDF"));
        // Mirrored: Help at the right edge, Close at the left, Next right of
        // Close, where English has them the other way round.
        auto* help = page.findChild<QPushButton*>(id(CVelumarcProjDlg::HelpId));
        auto* next = page.findChild<QPushButton*>(id(CVelumarcProjDlg::NextId));
        auto* close = page.findChild<QPushButton*>(id(CVelumarcProjDlg::CloseId));
        QVERIFY(help && next && close);
        // The left edges are compared in screen coordinates, so it does not matter which widget
        // holds each button.
        const auto x = [](const QWidget* widget) { return widget->mapToGlobal(QPoint()).x(); };
        // Together the two checks fix the order Close, Next, Help from left to right, the reverse
        // of what englishUntranslated expects.
        QVERIFY2(x(close) < x(next), "Close should stand left of Next");
        QVERIFY2(x(next) < x(help), "Help should stand right of Next");
        QCOMPARE(QString(Texts::CloseQuestion), QStringLiteral("هل تريد بالتأكيد إغلاق التطبيق؟"));
    }

    // Brazil's Portuguese under its region's code, and Qt's own pt_BR texts.
    void portugueseBrazilStartPage()
    {
        if (!runningUnder("pt_BR"))
            QSKIP("run under LANG=pt_BR.UTF-8");
        // The arguments are the expected language code, the captions of the split and merge
        // choices, the closing question and Qt's own Yes button.
        checkStartPage(QStringLiteral("pt_BR"), QStringLiteral("&Dividir arquivo PDF"),
                       QStringLiteral("&Mesclar arquivos PDF"),
                       QStringLiteral("Deseja realmente fechar o aplicativo?"), QStringLiteral("&Sim"));
    }

    void dutchStartPage()
    {
        if (!runningUnder("nl_NL"))
            QSKIP("run under LANG=nl_NL.UTF-8");
        // In the merge caption the mnemonic is the second letter, A, because S is already taken by
        // the split choice above it.
        checkStartPage(QStringLiteral("nl"), QStringLiteral("PDF-bestand &splitsen"),
                       QStringLiteral("PDF-bestanden s&amenvoegen"),
                       QStringLiteral("Weet u zeker dat u de toepassing wilt afsluiten?"), QStringLiteral("&Ja"));
    }

    void polishStartPage()
    {
        if (!runningUnder("pl_PL"))
            QSKIP("run under LANG=pl_PL.UTF-8");
        // Here O marks the split and S the merge, which keeps the two choices apart on the page.
        checkStartPage(QStringLiteral("pl"), QStringLiteral("P&odziel plik PDF"), QStringLiteral("&Scal pliki PDF"),
                       QStringLiteral("Czy na pewno zamknąć aplikację?"), QStringLiteral("&Tak"));
    }

    // Polish counts in three forms: one, a few (2-4, 22-24, but not 12-14)
    // and many.
    void polishPluralForms_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1") << 1 << "zapisano 1 plik wynikowy";
        QTest::newRow("2") << 2 << "zapisano 2 pliki wynikowe";
        QTest::newRow("4") << 4 << "zapisano 4 pliki wynikowe";
        QTest::newRow("5") << 5 << "zapisano 5 plików wynikowych";
        // 12 and 14 end in 2 and 4 but take the form for many, so a rule that looked at the last
        // digit alone would fail on these rows.
        QTest::newRow("12") << 12 << "zapisano 12 plików wynikowych";
        QTest::newRow("14") << 14 << "zapisano 14 plików wynikowych";
        // The form for one belongs to the number 1 itself. 21 ends in 1 and still takes the form
        // for many.
        QTest::newRow("21") << 21 << "zapisano 21 plików wynikowych";
        QTest::newRow("22") << 22 << "zapisano 22 pliki wynikowe";
        // Zero takes the form for many as well.
        QTest::newRow("0") << 0 << "zapisano 0 plików wynikowych";
    }

    void polishPluralForms()
    {
        QFETCH(int, count);
        QFETCH(QString, expected);
        if (!runningUnder("pl_PL"))
            QSKIP("run under LANG=pl_PL.UTF-8");
        // This function runs once per row, and the static variable makes the first row install the
        // translation and later rows reuse its code. It stands after the skip, so nothing is
        // installed under another language.
        static const QString language = Translations::Install(*qApp);
        QCOMPARE(language, QStringLiteral("pl"));
        // The count does two jobs: it replaces %n in the text and it selects the plural form.
        QCOMPARE(QCoreApplication::translate("CliSplit", "%n output(s) written", nullptr, count), expected);
    }

    // The words the core no longer makes, the plural forms and the numbers,
    // in German.
    void germanTextsAndNumbers()
    {
        if (!runningUnder("de_DE"))
            QSKIP("run under LANG=de_DE.UTF-8");
        QCOMPARE(Translations::Install(*qApp), QStringLiteral("de"));
        // The notice carries a kind and no sentence, and the words are found when the text is
        // asked for, in the language installed by then.
        QCOMPARE(InspectionNoticeText({InspectionNotice::Kind::NoPassword}),
                 QStringLiteral("Bitte geben Sie das Passwort ein."));
        // A refusal nests a second kind, and the sentence comes from that inner reason.
        QCOMPARE(InspectionNoticeText({InspectionNotice::Kind::Refused,
                                       {InspectionRefusal::Kind::NoPages}}),
                 QStringLiteral("Die gewählte PDF-Datei hat keine Seiten."));
        QCOMPARE(PageRangeText(PageRangeCheck::BelowOne),
                 QStringLiteral("Das Format des Seitenbereichs ist ungültig, eine Seitenzahl darf "
                                "nicht kleiner als eins sein."));
        // The path is put into the sentence unchanged and, in a left-to-right language, without
        // direction marks around it.
        QCOMPARE(WorkFolderFaultText({WorkFolderFault::Kind::CannotCreate, QStringLiteral("/tmp/x")}),
                 QStringLiteral("Der temporäre Ordner /tmp/x kann nicht angelegt werden."));
        QCOMPARE(NoValidSplitSource.text(),
                 QStringLiteral("Bitte wählen Sie eine gültige PDF-Datei aus, um mit dem Teilen "
                                "fortzufahren."));

        // One file and many take their own forms; counts in German digits.
        QCOMPARE(stoppedHeadline(1, 1),
                 QStringLiteral("Das Teilen der PDF-Datei wurde abgebrochen: 1 von 1 PDF-Datei "
                                "wurde geschrieben."));
        // The planned count decides the form: with 4764 planned, both the noun and the verb are
        // plural, where 1 of 1 above is singular. German groups thousands with a point, hence
        // 1.510 and 4.764.
        QCOMPARE(stoppedHeadline(1510, 4764),
                 QStringLiteral("Das Teilen der PDF-Datei wurde abgebrochen: 1.510 von 4.764 "
                                "PDF-Dateien wurden geschrieben."));
        // With no planned total the "von" part falls away, and the form follows the number
        // written.
        QCOMPARE(stoppedHeadline(1, std::nullopt),
                 QStringLiteral("Das Teilen der PDF-Datei wurde abgebrochen: 1 PDF-Datei wurde "
                                "geschrieben."));
        // 1536 divided by 1024 is 1.5, shown with two decimals and a German comma.
        QCOMPARE(ShownFileSize(1536), QStringLiteral("1,50(KB)"));
        // Three times 1024 times 1024 bytes is exactly three megabytes, so the larger unit is
        // used.
        QCOMPARE(ShownFileSize(3 * 1024 * 1024), QStringLiteral("3,00(MB)"));
        // 1000 is below 1024 and stays in bytes, with no decimals and without the grouping point
        // that the counts above have.
        QCOMPARE(ShownFileSize(1000), QStringLiteral("1000(Bytes)"));
        // The merge list's size column must show the same form as the function for single sizes
        // above.
        QCOMPARE(MergeTexts::SizeColumn(quint64(1536)), QStringLiteral("1,50(KB)"));
        // The point in the version stays a point: it is no decimal number, so the German comma
        // does not apply.
        QCOMPARE(CTamberAboutDlg::versionText(), QStringLiteral("Velumarc  v2.0"));
        {
            // The box is built after the installation, and its note on the help's language exists
            // in translated windows. englishUntranslated checks that it is missing in English.
            CTamberAboutDlg about;
            auto* helpLanguage = about.findChild<QLabel*>(id(CTamberAboutDlg::HelpLanguageId));
            QVERIFY(helpLanguage);
            QCOMPARE(helpLanguage->text(),
                     QStringLiteral("Das Hilfedokument gibt es nur auf Englisch."));
        }
        // The shell's choice words are read the same in every language.
        QVERIFY(MergeTexts::OddPages.text() != QLatin1String("All Odd Pages"));
        // The English words are understood while German is installed, although the text shown for
        // the same choice is now German.
        QCOMPARE(PageSelection::fromText(QStringLiteral("All Odd Pages")), PageSelection::odd());
        // No isolates in a left-to-right window.
        QCOMPARE(OverwriteQuestion(QStringLiteral("a.pdf")).indexOf(LeftToRightIsolate), -1);
    }

    // A size typed "0,5" in German is half a kilobyte: the options page
    // goes on where English would refuse a size of 0; the file's size is
    // shown with a decimal comma.
    void germanSizeTypedWithComma()
    {
        if (!runningUnder("de_DE"))
            QSKIP("run under LANG=de_DE.UTF-8");
        QCOMPARE(Translations::Install(*qApp), QStringLiteral("de"));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        PdfFixtureOptions options;
        options.pages = 4;
        // With 2000 bytes of padding on each of the four pages the file is well above 1024 bytes,
        // so its size is shown in KB, as the pattern below expects.
        options.paddingBytesPerPage = 2000;
        const QString path = dir.filePath(QStringLiteral("bericht.pdf"));
        WriteFixturePdf(path, options);
        QVERIFY(QFileInfo::exists(path));
        // The scripted messages and pickers are set up before the first click, so that no real box
        // or file dialog waits for a user.
        ScriptedMessages messages;
        ScriptedPickers pickers;
        // The counter is declared before the object that holds a pointer to it, so it is destroyed
        // after it.
        CountedExit exits;
        Installed<ProgramExit> installedExit(&exits);

        // The start page is declared last and so destroyed first, while the scripted objects its
        // pages may call still exist.
        auto start = std::make_unique<CVelumarcProjDlg>();
        start->show();
        click(start.get(), CVelumarcProjDlg::NextId);
        auto* source = static_cast<WizardPage*>(
            start->ownedPage(CTamberSelectPDFFileToSplitDlg::TemplateId));
        QVERIFY(source && source->isVisible());
        // The answer is queued before the button is clicked, since the click asks for a file
        // straight away.
        pickers.answers << QStringList{path};
        click(source, CTamberSelectPDFFileToSplitDlg::SelectFileId);
        click(source, CTamberSelectPDFFileToSplitDlg::NextId);
        auto* info = source->ownedPage(CTamberPDFFileSplitInfoDlg::TemplateId);
        // If the information page did not open, the failure prints the messages shown on the way,
        // which usually name the reason.
        QVERIFY2(info && info->isVisible(), qPrintable(messages.texts().join(u'|')));
        auto* size = control<QLabel>(info, CTamberPDFFileSplitInfoDlg::SizeId);
        QVERIFY(size);
        // The pattern asks for digits, a comma, exactly two more digits and the unit, as in
        // "8,25(KB)". The exact size is left open because it depends on how the file is written.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d+,\\d\\d\\(KB\\)$")).match(size->text()).hasMatch(),
                 qPrintable(size->text()));
        click(info, CTamberPDFFileSplitInfoDlg::NextId);
        auto* optionsPage = info->ownedPage(CTamberPDFSplitOptionsDlg::TemplateId);
        QVERIFY(optionsPage && optionsPage->isVisible());
        // The choice by file size is made before the size is typed, as a user would do it.
        click(optionsPage, CTamberPDFSplitOptionsDlg::FileSizeRadioId);
        type(optionsPage, CTamberPDFSplitOptionsDlg::FileSizeEditId, QStringLiteral("0,5"));
        click(optionsPage, CTamberPDFSplitOptionsDlg::NextId);
        // An empty list means the typed size was accepted. The run page checked below opens, but
        // the split itself is not started.
        QCOMPARE(messages.texts(), QStringList());
        auto* run = optionsPage->ownedPage(CTamberFinalPDFSplitDlg::TemplateId);
        QVERIFY(run && run->isVisible());
    }

    // In Arabic, names keep their direction inside sentences, counts take
    // the Arabic forms and digits, Next points left and the banner starts at
    // the right, clear of the title-bar buttons.
    void arabicNamesArrowsAndBanner()
    {
        if (!runningUnder("ar"))
            QSKIP("run under LANG=ar_EG.UTF-8");
        QCOMPARE(Translations::Install(*qApp), QStringLiteral("ar"));
        const QString name = QStringLiteral("report 2.pdf");
        // The name has a blank and a digit in it. Inside a right-to-left sentence such parts could
        // be shown in another order, so the marks must enclose the whole name.
        const QString isolated = LeftToRightIsolate + name + PopDirectionalIsolate;
        QVERIFY2(OverwriteQuestion(name).contains(isolated), qPrintable(OverwriteQuestion(name)));
        QVERIFY(ReplaceRefusalText(ReplaceRefusal::Folder, name).contains(isolated));
        // Paths get the same marks as plain names, here in a sentence about the work folder.
        QVERIFY(WorkFolderFaultText({WorkFolderFault::Kind::NotPrivate, QStringLiteral("/tmp/a b")})
                    .contains(LeftToRightIsolate + QStringLiteral("/tmp/a b") + PopDirectionalIsolate));
        // The column holds the list of ranges and nothing before it, so the opening mark is the
        // very first character. The second range runs backwards, from 9 to 7.
        QVERIFY(MergeTexts::RangeColumn(PageSelection::rangeList({{1, 3}, {9, 7}}))
                    .startsWith(LeftToRightIsolate));
        QCOMPARE(UiLanguage::Locale().language(), QLocale::Arabic);

        // 2, 3 to 10 and 11 to 99 take forms of their own; digits are Arabic.
        const QLocale arabic = UiLanguage::Locale();
        // The planned number picks the form, not the written one, which is 1 in all three lines: 2
        // takes the dual, 5 the form for 3 to 10, and 11 the form for 11 to 99.
        QVERIFY(stoppedHeadline(1, 2).contains(QStringLiteral("ملفَي")));
        QVERIFY(stoppedHeadline(1, 5).contains(QStringLiteral("ملفات")));
        QVERIFY(stoppedHeadline(1, 11).contains(QStringLiteral("ملفًا")));
        // The expected digits come from the locale, so the check follows whatever digits it uses
        // for Arabic.
        QVERIFY2(stoppedHeadline(3, 11).contains(arabic.toString(11)), qPrintable(stoppedHeadline(3, 11)));
        QVERIFY(stoppedHeadline(3, 11).contains(arabic.toString(3)));
        // The two parts of the version are turned into local digits one by one and joined with a
        // point, so they are not treated as one decimal number.
        QCOMPARE(CTamberAboutDlg::versionText(),
                 QStringLiteral("الإصدار %1.%2 من Velumarc").arg(arabic.toString(2), arabic.toString(0)));

        CVelumarcProjDlg page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* next = page.findChild<QPushButton*>(id(CVelumarcProjDlg::NextId));
        QVERIFY(next);
        // Next shows the arrow Back shows in English: pointing left.
        QCOMPARE(imageOf(next->icon()), imageOf(Artwork::buttonIcon(156)));
        // Without this line, the comparison above would also pass if both pictures were the same.
        QVERIFY(imageOf(next->icon()) != imageOf(Artwork::buttonIcon(182)));

        auto* banner = page.findChild<QWidget*>(id(Artwork::Banner));
        QVERIFY(banner);
        const QImage drawn = banner->grab().toImage();
        // The width is taken from the grabbed picture, because the points below are measured from
        // its right edge.
        const int width = drawn.width();
        // The mark's white sheet is at the right; the left is banner blue.
        QCOMPARE(drawn.pixelColor(width - 42, 52), QColor(Qt::white));
        // This is the mirror image of the point above: in a banner 600 pixels wide, 42 from the
        // left against 558. If the mark had stayed on the left, this point would be white.
        QVERIFY(drawn.pixelColor(42, 52) != QColor(Qt::white));
        // The outermost 70 pixels on the right are kept for the mark. The edge is turned into
        // screen coordinates to compare it with the buttons.
        const int markLeft = banner->mapToGlobal(QPoint(width - 70, 0)).x();
        // All widgets inside the banner are taken, not just push buttons. Hidden ones are skipped,
        // as they cannot cover the mark.
        for (auto* button : banner->findChildren<QWidget*>()) {
            if (!button->isVisible())
                continue;
            // A button's own width, mapped to the screen, gives its right edge, which must lie
            // left of the mark.
            const int right = button->mapToGlobal(QPoint(button->width(), 0)).x();
            QVERIFY2(right < markLeft, qPrintable(button->objectName()));
        }
    }

    // Chinese and Japanese desktops as Qt reads them from LANG or LANGUAGE:
    // Simplified Chinese under its region's code, Traditional left English.
    void chooseChineseAndJapanese_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("chosen");
        // The first entry already fits once its hyphen is read as an underscore.
        QTest::newRow("LANG=zh_CN") << QStringList{"zh-CN", "zh-Hans-CN", "zh"} << "zh_CN";
        // The bare "zh" names no region. The entry after it does, and gives zh_CN when its script
        // is left out.
        QTest::newRow("LANGUAGE=zh") << QStringList{"zh", "zh-Hans-CN", "zh-CN"} << "zh_CN";
        // Traditional Chinese must not fall back to the Simplified translation, so the result is
        // empty and the window stays English.
        QTest::newRow("LANG=zh_TW") << QStringList{"zh-TW", "zh-Hant-TW"} << "";
        QTest::newRow("LANG=ja_JP") << QStringList{"ja-JP", "ja-Jpan-JP", "ja"} << "ja";
        // Both languages are held, and the order of the wishes decides between them.
        QTest::newRow("LANGUAGE=ja:zh_CN") << QStringList{"ja", "zh-CN"} << "ja";
    }

    void chooseChineseAndJapanese()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, chosen);
        // As in chooseLanguage, the list is fixed, so the result depends on the rule and not on
        // what was built.
        const QStringList available{QStringLiteral("de"), QStringLiteral("ja"),
                                    QStringLiteral("zh_CN")};
        QCOMPARE(Translations::ChooseLanguage(languages, available), chosen);
    }

    // A Japanese or Chinese desktop: the start page, a text defined before
    // the translation, and Qt's own buttons in its language.
    void cjkStartPage_data()
    {
        // Chinese and Japanese captions carry their mnemonic as a Latin letter in brackets at the
        // end, since their own characters cannot be pressed as one key with Alt. The brackets are
        // part of the expected text.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("split");
        QTest::addColumn<QString>("merge");
        QTest::addColumn<QString>("closeQuestion");
        QTest::addColumn<QString>("yes");
        // The row is added for the language of this run alone, so the test below never sees the
        // texts of a language it cannot install.
        if (runningUnder("ja_JP"))
            QTest::newRow("ja") << "ja" << "PDF ファイルを分割(&S)" << "PDF ファイルを結合(&M)"
                                << "アプリケーションを終了しますか?" << "はい(&Y)";
        if (runningUnder("zh_CN"))
            QTest::newRow("zh_CN") << "zh_CN" << "拆分 PDF 文件(&S)" << "合并 PDF 文件(&M)"
                                   << "确定要关闭应用程序吗？" << "是(&Y)";
        // A skip in the data function skips the whole test, which would otherwise run without any
        // row to fetch from.
        if (!runningUnder("ja_JP") && !runningUnder("zh_CN"))
            QSKIP("run under LANG=ja_JP.UTF-8 or LANG=zh_CN.UTF-8");
    }

    void cjkStartPage()
    {
        QFETCH(QString, language);
        QFETCH(QString, split);
        QFETCH(QString, merge);
        QFETCH(QString, closeQuestion);
        QFETCH(QString, yes);
        // The installation comes before the page is built, as in checkStartPage, and the expected
        // values come from the row.
        QCOMPARE(Translations::Install(*qApp), language);
        QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
        CVelumarcProjDlg page;
        auto* splitRadio = page.findChild<QRadioButton*>(id(CVelumarcProjDlg::SplitId));
        auto* mergeRadio = page.findChild<QRadioButton*>(id(CVelumarcProjDlg::MergeId));
        QVERIFY(splitRadio && mergeRadio);
        QCOMPARE(splitRadio->text(), split);
        QCOMPARE(mergeRadio->text(), merge);
        QCOMPARE(QString(Texts::CloseQuestion), closeQuestion);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), yes);
    }

    void englishUntranslated()
    {
        // The later checks need a run in which no earlier test has installed German or Arabic, so
        // those two are left out.
        if (runningUnder("de") || runningUnder("ar"))
            QSKIP("run under an English desktop");
        // The list is passed in, so the desktop's own languages play no part. German is held and
        // second in the list, but English comes first and the answer is empty.
        QCOMPARE(Translations::Install(*qApp, {QStringLiteral("en-US"), QStringLiteral("de")}),
                 QString());
        CVelumarcProjDlg page;
        auto* split = page.findChild<QRadioButton*>(id(CVelumarcProjDlg::SplitId));
        QVERIFY(split);
        QCOMPARE(split->text(), QStringLiteral("&Split PDF file"));
        QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
        {
            // In English the help needs no word on its language.
            CTamberAboutDlg about;
            // A null pointer is the expected result here: the note is not created at all, rather
            // than created and hidden.
            QVERIFY(about.findChild<QLabel*>(id(CTamberAboutDlg::HelpLanguageId)) == nullptr);
        }
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* help = page.findChild<QPushButton*>(id(CVelumarcProjDlg::HelpId));
        auto* next = page.findChild<QPushButton*>(id(CVelumarcProjDlg::NextId));
        auto* close = page.findChild<QPushButton*>(id(CVelumarcProjDlg::CloseId));
        QVERIFY(help && next && close);
        const auto x = [](const QWidget* widget) { return widget->mapToGlobal(QPoint()).x(); };
        // From left to right the order is Help, Next, Close, which arabicWindowIsRightToLeft
        // expects the other way round.
        QVERIFY(x(help) < x(next));
        QVERIFY(x(next) < x(close));
    }
};

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
