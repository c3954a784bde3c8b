// About window design table and handlers; the registry lookup of the information tool.
#include "frmabout.h"
#include "mainwindow.h"
#include "platform/filetest.h"
#include "platform/messagebox.h"
#include "platform/pictures.h"
#include "platform/programs.h"
#include "platform/windowmanager.h"
#include "windownames.h"

namespace ruk {

using platform::Button;
using platform::ControlDesign;
using platform::Label;
using platform::Picture;

namespace {
// Colour of every label built by whiteLabel below.
constexpr QRgb kWhite = 0xFFFFFFFF;

// Query and set values, create and list sub-keys, be notified, create links
// and read the key's security: the rights the lookup has always asked for.
constexpr quint32 kLookupRights = platform::kKeyQueryValue | platform::kKeySetValue
                                  | platform::kKeyCreateSubKey | platform::kKeyListSubKeys
                                  | platform::kKeyNotify | platform::kKeyCreateLink
                                  | platform::kKeyReadSecurity;
// Fails the build if the platform constants ever combine into a different mask, so the lookup
// keeps asking for exactly the same rights.
static_assert(kLookupRights == 0x2003F);
// Room in bytes for one registry value; the query is told this size and reports back in the same
// variable how many bytes it wrote.
constexpr int kValueBufferSize = 1024;

// First place looked in: its PATH value, when present, is used as the tool's whole command line.
const QString kToolKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
// Fallback place: its MSINFO value names a folder rather than a program, so startSysInfo appends
// the file name itself.
const QString kToolFolderKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");

// Builds one label with white text at a position in twips; every ControlDesign field not named in
// the initialiser keeps its default.
ControlDesign whiteLabel(const char *name, const QString &caption, int x, int y, int width,
                         int height, const QString &description)
{
    return {.kind = Label{}, .name = QString::fromLatin1(name), .caption = caption, .x = x,
            .y = y, .width = width, .height = height, .fore = kWhite, .description = description};
}
} // namespace

// tickTimer1 compares the window title with this text to tell the two blink states apart, so it
// must stay equal to the caption design() sets.
QString FrmAbout::caption()
{
    return QStringLiteral("O programu RUK");
}

QString FrmAbout::titleText()
{
    // The blanks push the second part onto the label's second line.
    return QStringLiteral("RUK") + QString(71, QLatin1Char(' '))
           + QStringLiteral("(Windows UB) Pro OS MS WINDOWS 95/98/NT");
}

QString FrmAbout::disclaimerText()
{
    // The runs of blanks break the notice into its lines in the label.
    return QStringLiteral("Upozornění:") + QString(62, QLatin1Char(' '))
           + QStringLiteral("Poskytováno tak, jak je, bez jakékoli záruky, výslovné či "
                            "předpokládané, a bez podpory.")
           + QString(47, QLatin1Char(' '))
           + QStringLiteral("Autor neodpovídá za žádné škody či ztráty dat, které by mohly "
                            "jeho používáním vzniknout.")
           + QString(62, QLatin1Char(' '))
           + QStringLiteral("Program smíte volně šířit, ale jen celý, beze změn a zdarma.");
}

// The window has no taskbar entry and no title bar buttons, so the two buttons are the only way
// out. OK is marked as both the default and the cancel button.
platform::FormDesign FrmAbout::design()
{
    platform::FormDesign form{.name = window::frmAbout, .caption = caption(), .back = 0xFF0000C0,
                              .x = 2340, .y = 1935, .width = 4920, .height = 3645,
                              .inTaskbar = false,
                              .controlBox = false, .minButton = false, .maxButton = false};
    form.controls = {
        {.kind = Button{.isDefault = true, .isCancel = true}, .name = QStringLiteral("cmdOK"),
         .caption = QStringLiteral("OK"), .x = 3600, .y = 3240, .width = 1260, .height = 345,
         .description = QStringLiteral("Zavře okno O programu.")},
        {.kind = Button{}, .name = QStringLiteral("cmdSysInfo"),
         .caption = QStringLiteral("&System Info..."), .x = 3600, .y = 3000, .width = 1245,
         .height = 225,
         .description = QStringLiteral("Spustí systémový nástroj s informacemi o počítači.")},
        {.kind = Picture{.picture = QStringLiteral(":/icons/ruk-48.png")},
         .name = QStringLiteral("Image1"), .x = 120, .y = 240, .width = 720, .height = 720,
         .accessibleName = QStringLiteral("Ikona hry RUK"),
         .description = QStringLiteral("Ikona programu, jen pro ozdobu.")},
        whiteLabel("Label1", QStringLiteral("Šipky i logo nakreslil také autor programu."), 480,
                   1440, 4935, 375, QStringLiteral("Kdo nakreslil obrázky.")),
        whiteLabel("lblDescription", QStringLiteral("Program napsal jeho autor v roce 1999."),
                   1050, 1125, 3885, 210, QStringLiteral("Kdo program napsal.")),
        whiteLabel("lblTitle", titleText(), 1050, 240, 3885, 480,
                   QStringLiteral("Název programu a systémy, pro které je určen.")),
        whiteLabel("lblVersion", QStringLiteral("Verze 1.1"), 1050, 780, 3885, 225,
                   QStringLiteral("Verze programu.")),
        whiteLabel("lblDisclaimer", disclaimerText(), 240, 1800, 4215, 1425,
                   QStringLiteral("Upozornění o záruce a šíření programu.")),
        {.kind = Picture{}, .name = QStringLiteral("Image2"), .x = 0, .y = -120,
         .accessibleName = backgroundName(), .description = backgroundDescription()},
    };
    // Only the two buttons are in the keyboard order, OK first; the labels and pictures are left
    // out.
    form.tabOrder = {QStringLiteral("cmdOK"), QStringLiteral("cmdSysInfo")};
    return form;
}

// Form builds the controls from design() before this body runs, so button() can already find both
// buttons by name. OK closes the window through the window manager by its name. The timer blinks
// the title every 750 ms.
FrmAbout::FrmAbout() : Form(design())
{
    connect(button(QStringLiteral("cmdOK")), &QPushButton::clicked, this,
            [] { platform::WindowManager::instance().close(window::frmAbout); });
    connect(button(QStringLiteral("cmdSysInfo")), &QPushButton::clicked, this,
            [this] { startSysInfo(this); });
    addTimer(QStringLiteral("Timer1"), 750, [this] { tickTimer1(); });
}

// Image2 is designed without a picture of its own; on load copyMainBackground fills it from the
// main window.
void FrmAbout::load()
{
    copyMainBackground(label(QStringLiteral("Image2")));
}

// Swaps between the caption and a single blank on each tick. If the title is neither of these, for
// example because it was set elsewhere, neither branch matches and the blinking stops.
void FrmAbout::tickTimer1()
{
    if (windowTitle() == caption())
        setWindowTitle(QStringLiteral(" "));
    else if (windowTitle() == QStringLiteral(" "))
        setWindowTitle(caption());
}

bool getKeyValue(platform::RegistryRoot root, const QString &keyPath, const QString &valueName,
                 QString &text)
{
    // Starts at 0 so that notFound can run even before the open has set the key.
    platform::RegistryKey key = 0;
    // Shared exit for both failures: the text is emptied and the key closed before false is
    // returned.
    const auto notFound = [&] {
        text.clear();
        platform::closeRegistryKey(key);
        return false;
    };
    if (platform::openRegistryKey(root, keyPath, kLookupRights, &key) != platform::kRegistryOk)
        return notFound();
    QByteArray buffer(kValueBufferSize, '\0');
    quint32 type = 0;
    // Goes in as the buffer's room and comes out as the bytes actually written, which bounds the
    // copy below.
    auto size = static_cast<quint32>(buffer.size());
    if (platform::queryRegistryValue(key, valueName, &type, buffer.data(), &size)
        != platform::kRegistryOk)
        return notFound();
    QByteArray data = buffer.left(static_cast<qsizetype>(size));
    // A text value arrives with its terminating zero byte; that byte is dropped so it does not end
    // up as a character in the text.
    if (data.endsWith('\0'))
        data.chop(1);
    if (type == platform::kRegistryString) {
        text = QString::fromUtf8(data);
    } else if (type == platform::kRegistryDoubleWord) {
        // The bytes come lowest first, so the digits are read last first.
        text = QStringLiteral("&h");
        // Example: a double word 0x0000002A arrives as the bytes 2A 00 00 00; read from the back,
        // they give "&h0000002A", with the hex digits in upper case.
        for (auto byte = data.crbegin(); byte != data.crend(); ++byte)
            text += QStringLiteral("%1").arg(static_cast<uchar>(*byte), 2, 16, QLatin1Char('0')).toUpper();
    }
    // On success the key is closed here as well, since notFound is not called on this path.
    platform::closeRegistryKey(key);
    return true;
}

void startSysInfo(QWidget *parent)
{
    // Filled by each getKeyValue call in turn; a failed call leaves it empty.
    QString commandLine;
    if (getKeyValue(platform::RegistryRoot::LocalMachine, kToolKey, QStringLiteral("PATH"),
                    commandLine)) {
        // Found is final: a tool that will not start is not looked for elsewhere.
        if (!platform::startProgram(commandLine))
            platform::showMessage(parent, kSysInfoUnavailable);
        return;
    }
    // Reached only when the first key or its PATH value cannot be read.
    if (getKeyValue(platform::RegistryRoot::LocalMachine, kToolFolderKey,
                    QStringLiteral("MSINFO"), commandLine)) {
        // The folder holds the old system's tool by its fixed file name.
        const QString path = commandLine + QStringLiteral("/MSINFO32.EXE");
        // An empty fileTest result counts as no file, and the search falls through to the message
        // below.
        if (!platform::fileTest(path).isEmpty()) {
            // This path goes through quotedProgram before it is started, while the PATH value
            // above is started exactly as it stands.
            if (!platform::startProgram(platform::quotedProgram(path)))
                platform::showMessage(parent, kSysInfoUnavailable);
            return;
        }
    }
    // Reached when neither key yields a program that exists.
    platform::showMessage(parent, kSysInfoUnavailable);
}

} // namespace ruk
