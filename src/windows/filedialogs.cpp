// Save and load dialogs: the lists help find a folder and a name, "Ok" hands that file to the saved-game file.
#include "filedialogs.h"
#include "background.h"
#include "colours/colours.h"
#include "currentgame.h"
#include "files/savedgame.h"
#include "forms/messagebox.h"
#include "forms/windowmanager.h"
#include "game/game.h"
#include "notices.h"

#include <QDir>
#include <QFileInfo>

namespace ruk {

using platform::Button;
using platform::FileList;
using platform::FolderList;
using platform::Picture;
using platform::TextBox;

namespace {

const QString kOkButton = QStringLiteral("Command1");
const QString kCancelButton = QStringLiteral("Command2");
const QString kNameBox = QStringLiteral("Text1");
const QString kFileList = QStringLiteral("File1");
const QString kFolderList = QStringLiteral("Dir1");
const QString kIcon = QStringLiteral("Image1");
const QString kBackground = QStringLiteral("Image2");

// A part of a path longer than this has its middle left out in a message: a
// message box breaks lines only between words and after slashes, so one long
// name would stretch it to the width of the screen.
constexpr qsizetype kLongestShownPart = 48;

// Quoted the way the language quotes, so a name with blanks at either end still shows them.
QString quoted(const QString &path)
{
    QStringList parts = path.split(QLatin1Char('/'));
    for (QString &part : parts) {
        if (part.size() > kLongestShownPart) {
            constexpr qsizetype kKept = kLongestShownPart / 2;
            part = part.left(kKept) + QChar(0x2026) + part.right(kKept - 1);
        }
    }
    return FileDialog::tr("„%1“").arg(parts.join(QLatin1Char('/')));
}

// Why a path could not be used, in the player's words. Asked only after the
// operation failed, so it only has to tell the likely cases apart.
QString unusablePathReason(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return FileDialog::tr("Zadaný název patří složce, ne souboru.");
    const QString folder = info.absolutePath();
    if (!QFileInfo(folder).isDir())
        return FileDialog::tr("Složka %1 neexistuje.").arg(quoted(QDir::toNativeSeparators(folder)));
    return {};
}

// What the save left on the disk, in the player's words: every message about
// a save says whether the file holds the new game.
QString saveReport(const QString &path, SaveStatus status)
{
    if (status == SaveStatus::SavedNotSynced)
        return FileDialog::tr("Hra je uložena do souboru %1, ale disk nepotvrdil zápis složky, "
                              "ve které soubor je.\nKdyby teď vypadlo napájení, mohl by soubor "
                              "chybět nebo obsahovat to, co v něm bylo dřív.")
            .arg(quoted(path));
    if (path.isEmpty())
        return FileDialog::tr("Hru se nepodařilo uložit: nebyl zadán název souboru.");
    QString reason = unusablePathReason(path);
    if (status == SaveStatus::NameTooLong)
        reason = FileDialog::tr("Název souboru je příliš dlouhý.");
    else if (status == SaveStatus::WriteFailed)
        reason = FileDialog::tr("Zápis na disk se nezdařil, disk je možná plný.");
    else if (reason.isEmpty())
        reason = FileDialog::tr("Soubor nebo jeho složka je jen pro čtení, "
                                "nebo do nich nemáte právo zapisovat.");
    return FileDialog::tr("Hru se nepodařilo uložit do souboru %1.\n%2\nŽádný soubor nebyl změněn.")
        .arg(quoted(path), reason);
}

QString loadFailure(const QString &path, LoadStatus status)
{
    const QString unchanged = FileDialog::tr("Hra na desce zůstala beze změny.");
    if (path.isEmpty())
        return FileDialog::tr("Hru se nepodařilo načíst: nebyl zadán název souboru.\n%1")
            .arg(unchanged);
    QString reason;
    if (status == LoadStatus::Incomplete)
        reason = FileDialog::tr("Soubor je poškozený nebo neúplný.");
    else if (!QFileInfo::exists(path))
        reason = FileDialog::tr("Takový soubor neexistuje.");
    else if (QFileInfo(path).isDir())
        reason = FileDialog::tr("Zadaný název patří složce, ne souboru.");
    else
        reason = FileDialog::tr("Soubor nelze přečíst, nemáte k němu přístup.");
    return FileDialog::tr("Hru se nepodařilo načíst ze souboru %1.\n%2\n%3")
        .arg(quoted(path), reason, unchanged);
}

} // namespace

platform::FormDesign FileDialog::design(const FileDialogLook &look)
{
    platform::FormDesign form{.name = look.name, .caption = look.caption, .back = colours::kFileDialogBack,
                              .x = 3735, .y = 3435, .width = 6210, .height = 1890,
                              .controlBox = false, .minButton = false, .maxButton = false};
    form.controls = {
        {.kind = Button{}, .name = kCancelButton, .caption = tr("Storno"),
         .x = 4680, .y = 480, .width = 1335, .height = 375, .tooltip = look.cancelTooltip,
         .description = look.cancelDescription},
        {.kind = Button{}, .name = kOkButton, .caption = tr("Ok"),
         .x = 4680, .y = 120, .width = 1335, .height = 375, .tooltip = look.okTooltip,
         .description = look.okDescription},
        {.kind = TextBox{}, .name = kNameBox, .caption = QStringLiteral("Pozice.sav"), .x = 120,
         .y = 120, .width = 2175, .height = 285, .back = colours::kFileNameBoxBack, .tooltip = look.textTooltip,
         .accessibleName = tr("Název souboru"), .description = look.textDescription},
        {.kind = FileList{.pattern = QStringLiteral("*.sav")}, .name = kFileList, .x = 120, .y = 480,
         .width = 2175, .height = 1260,
         .tooltip = tr("Výpis souborů v aktuálním adresáři."),
         .accessibleName = tr("Uložené hry"),
         .description = tr("Soubory s příponou .sav ve vybrané složce. Kliknutím "
                           "vložíte název souboru do pole Název souboru.")},
        {.kind = FolderList{}, .name = kFolderList, .x = 2520, .y = 120, .width = 2055, .height = 1665,
         .tooltip = tr("Zde si vyber adresář."),
         .accessibleName = tr("Složky"),
         .description = tr("Složky od kořene disku po vybranou složku a její "
                           "podsložky. Dvojklikem vyberete jinou složku.")},
        {.kind = Picture{.picture = look.icon}, .name = kIcon, .x = 5160,
         .y = look.iconY, .width = 480, .height = 480,
         .tooltip = tr("Ikona diskety, symbolizující ukládání."),
         .accessibleName = look.iconName,
         .description = tr("Obrázek k oknu, jen pro ozdobu.")},
        {.kind = Picture{.border = true}, .name = kBackground, .x = -720, .y = 0,
         .width = 9660, .height = 6810, .accessibleName = backgroundName(),
         .description = backgroundDescription()},
    };
    form.tabOrder = {kFolderList, kFileList, kNameBox, kOkButton, kCancelButton};
    return form;
}

FileDialog::FileDialog(const FileDialogLook &look) : Form(design(look))
{
    auto *folders = folderList();
    auto *files = fileList();
    auto *text = nameBox();
    connect(folders, &platform::FolderListView::changed, files, &platform::FileListView::setPath);
    // The box shows only the name; "Ok" finds it in the folder the lists show.
    connect(files, &platform::FileListView::fileClicked, text, &QLineEdit::setText);
    connect(okButton(), &QPushButton::clicked, this, [this, folders, text] {
        confirm(folders->pathOf(text->text()));
        closeDialog();
    });
    connect(cancelButton(), &QPushButton::clicked, this, [this] { closeDialog(); });
}

QPushButton *FileDialog::okButton() const
{
    return button(kOkButton);
}

QPushButton *FileDialog::cancelButton() const
{
    return button(kCancelButton);
}

QLineEdit *FileDialog::nameBox() const
{
    return controlAs<QLineEdit>(kNameBox);
}

platform::FileListView *FileDialog::fileList() const
{
    return controlAs<platform::FileListView>(kFileList);
}

platform::FolderListView *FileDialog::folderList() const
{
    return controlAs<platform::FolderListView>(kFolderList);
}

QLabel *FileDialog::icon() const
{
    return label(kIcon);
}

QLabel *FileDialog::background() const
{
    return label(kBackground);
}

void FileDialog::load()
{
    // A picture shows from its top-left corner, inside its border.
    background()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    copyMainBackground(background());
}

void FileDialog::closeDialog()
{
    platform::WindowManager::instance().close(name());
}

const QString SaveDialog::windowName = QStringLiteral("Form2");

FileDialogLook SaveDialog::look()
{
    return {
        .name = windowName,
        .caption = tr("Uložit jako"),
        .okTooltip = tr("Uloží rozehranou hru."),
        .cancelTooltip = tr("Nic nebude uloženo a vrátíte se zpět do hry."),
        .textTooltip = tr("Zde zadej název souboru, do kterého bude uložena hra.")
                       + QString(9, QLatin1Char(' '))
                       + tr("Zadej i příponus SAV !!!"),
        .icon = QStringLiteral(":/buttons/disketa.svg"),
        .iconY = 1080,
        .okDescription = tr("Uloží rozehranou hru do souboru, jehož název je "
                            "v poli Název souboru, a zavře okno."),
        .cancelDescription = tr("Zavře okno, nic se neuloží."),
        .textDescription = tr("Název souboru, do kterého se hra uloží, "
                              "i s příponou .sav."),
        .iconName = tr("Disketa"),
    };
}

SaveDialog::SaveDialog() : FileDialog(look()) {}

void SaveDialog::confirm(const QString &path)
{
    const Game *game = currentGame();
    if (!game)
        return;
    // The marks shown at this moment, however the board changed while the dialog was open.
    QStringList cells;
    for (int cell = 1; cell <= kCells; ++cell)
        cells.append(game->board().mark(cell));
    // A full disk or any other failed write leaves an earlier file of that name
    // as it was: saveGame writes through files/pendingfile.*, which puts a file
    // in place only once it is complete, and gives WriteFailed; the message
    // then says the disk may be full. A failure after the file took its name
    // (the folder's sync) says that the game is saved.
    const SaveStatus status = saveGame(path, cells);
    if (status != SaveStatus::Saved)
        platform::showMessage(this, saveReport(path, status));
}

const QString LoadDialog::windowName = QStringLiteral("oppen");

FileDialogLook LoadDialog::look()
{
    return {
        .name = windowName,
        .caption = tr("Otevřít uloženou hru"),
        .okTooltip = tr("Otevře uloženou hru."),
        .cancelTooltip = tr("Nic nebude otevřeno a vrátíte se zpět do hry."),
        .textTooltip = tr("Zde zadej název souboru, který chcete otevřít."),
        .icon = QStringLiteral(":/buttons/sipka_vlevo.svg"),
        .iconY = 1200,
        .okDescription = tr("Načte hru ze souboru, jehož název je v poli "
                            "Název souboru, a zavře okno."),
        .cancelDescription = tr("Zavře okno, nic se nenačte."),
        .textDescription = tr("Název souboru s uloženou hrou, která se má načíst."),
        .iconName = tr("Šipka doleva"),
    };
}

LoadDialog::LoadDialog() : FileDialog(look()) {}

void LoadDialog::confirm(const QString &path)
{
    // A load is all or nothing: a loaded game holds a text for every cell.
    static_assert(kSavedCells == kCells);
    const LoadedGame loaded = loadGame(path);
    switch (loaded.status) {
    case LoadStatus::Loaded:
        if (Game *game = currentGame()) {
            // All 81 at once; colour, bonus buttons and background stay as they are,
            // and the count timers catch up at their next tick.
            Board board;
            for (int cell = 1; cell <= kCells; ++cell)
                board.setMark(cell, loaded.cells.at(cell - 1));
            game->load(board);
        }
        break;
    case LoadStatus::WrongVersion:
        platform::WindowManager::instance().show(LoadErrorWindow::windowName);
        break;
    case LoadStatus::CannotOpen:
    case LoadStatus::Incomplete:
        platform::showMessage(this, loadFailure(path, loaded.status));
        break;
    }
}

} // namespace ruk
