// What a window's design asks of the frame: toolkit flags and the Motif hints X11 managers read.
#include "forms/windowframe.h"

#include <QTest>

using namespace platform;

// Lets FormBorder serve as a QTest data column.
Q_DECLARE_METATYPE(platform::FormBorder)

namespace {
// Short names for the Motif function and decoration bits that the rows combine.
constexpr quint32 kMove = MotifHints::FunctionMove;
constexpr quint32 kResize = MotifHints::FunctionResize;
constexpr quint32 kMinimise = MotifHints::FunctionMinimize;
constexpr quint32 kMaximise = MotifHints::FunctionMaximize;
constexpr quint32 kClose = MotifHints::FunctionClose;
constexpr quint32 kBorder = MotifHints::DecorationBorder;
constexpr quint32 kTitle = MotifHints::DecorationTitle;
constexpr quint32 kHandles = MotifHints::DecorationResizeHandle;
constexpr quint32 kMenu = MotifHints::DecorationMenu;
constexpr quint32 kMinimiseButton = MotifHints::DecorationMinimize;
constexpr quint32 kMaximiseButton = MotifHints::DecorationMaximize;

// The four title-bar flags; the frameless and fixed-size flags are checked apart from this mask.
constexpr Qt::WindowFlags kButtons = Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                                     | Qt::WindowMinimizeButtonHint
                                     | Qt::WindowMaximizeButtonHint;
} // namespace

class TestWindowFrame : public QObject {
    Q_OBJECT
private slots:
    // Moving is in every row's functions; resizing and resize handles come only with a sizable
    // border.
    void hintsFollowTheDesign_data()
    {
        QTest::addColumn<FormBorder>("border");
        QTest::addColumn<bool>("controlBox");
        QTest::addColumn<bool>("minButton");
        QTest::addColumn<bool>("maxButton");
        QTest::addColumn<quint32>("functions");
        QTest::addColumn<quint32>("decorations");
        QTest::addColumn<Qt::WindowFlags>("buttons");

        // Every window of the game but the music window: a title bar and nothing to press on it.
        QTest::newRow("fixed, no control box")
            << FormBorder::Fixed << false << false << false << kMove << (kBorder | kTitle)
            << Qt::WindowFlags();
        // Without a control box the min and max settings count for nothing: only resizing is added
        // to what a fixed frame gets.
        QTest::newRow("sizable, no control box, buttons left at their defaults")
            << FormBorder::Sizable << false << true << true << (kMove | kResize)
            << (kBorder | kTitle | kHandles) << Qt::WindowFlags();
        // No border means no decorations at all, yet moving stays allowed, even with every button
        // asked for.
        QTest::newRow("no border keeps no buttons either")
            << FormBorder::None << true << true << true << kMove << 0u << Qt::WindowFlags();
        // The control box alone adds closing, the window menu, and the system menu and close
        // flags.
        QTest::newRow("fixed, control box only")
            << FormBorder::Fixed << true << false << false << (kMove | kClose)
            << (kBorder | kTitle | kMenu)
            << (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        QTest::newRow("sizable with every button")
            << FormBorder::Sizable << true << true << true
            << (kMove | kResize | kClose | kMinimise | kMaximise)
            << (kBorder | kTitle | kHandles | kMenu | kMinimiseButton | kMaximiseButton) << kButtons;
    }

    void hintsFollowTheDesign()
    {
        QFETCH(FormBorder, border);
        QFETCH(bool, controlBox);
        QFETCH(bool, minButton);
        QFETCH(bool, maxButton);
        QFETCH(quint32, functions);
        QFETCH(quint32, decorations);
        QFETCH(Qt::WindowFlags, buttons);
        // Fields left out take the design's defaults, so each row sets only what it varies.
        const FormDesign design{.border = border, .controlBox = controlBox,
                                .minButton = minButton, .maxButton = maxButton};

        const MotifHints hints = motifHintsFor(design);
        // Both parts always count: a manager that finds no decorations part
        // draws its full set of buttons.
        QCOMPARE(hints.flags, quint32(MotifHints::Functions | MotifHints::Decorations));
        // Functions and decorations are compared as whole masks, so an extra bit fails the row as
        // surely as a missing one.
        QCOMPARE(hints.functions, functions);
        QCOMPARE(hints.decorations, decorations);

        const Qt::WindowFlags flags = flagsFor(design);
        // Only the four title-bar flags are compared exactly; the frameless flag must be set just
        // for no border, and the fixed-size one just for a fixed border.
        QCOMPARE(flags & kButtons, buttons);
        QCOMPARE(flags.testFlag(Qt::FramelessWindowHint), border == FormBorder::None);
        QCOMPARE(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint), border == FormBorder::Fixed);
    }

    // The window type depends on the task bar and the border, the skip states on the task bar
    // alone.
    void windowsOutOfTheTaskbar_data()
    {
        QTest::addColumn<bool>("inTaskbar");
        QTest::addColumn<FormBorder>("border");
        QTest::addColumn<Qt::WindowType>("type");
        QTest::addColumn<bool>("skipsTaskbar");
        QTest::newRow("in the task bar") << true << FormBorder::Fixed << Qt::Window << false;
        QTest::newRow("in the task bar, no border") << true << FormBorder::None << Qt::Window << false;
        // Out of the task bar, a window with a title bar becomes a tool window.
        QTest::newRow("out of it") << false << FormBorder::Fixed << Qt::Tool << true;
        QTest::newRow("out of it, sizable") << false << FormBorder::Sizable << Qt::Tool << true;
        // A tool window may be kept above the main window, which one without
        // a title bar could then cover for good.
        QTest::newRow("out of it, no border") << false << FormBorder::None << Qt::Window << true;
    }

    void windowsOutOfTheTaskbar()
    {
        QFETCH(bool, inTaskbar);
        QFETCH(FormBorder, border);
        QFETCH(Qt::WindowType, type);
        QFETCH(bool, skipsTaskbar);
        const FormDesign design{.inTaskbar = inTaskbar, .border = border};
        // Masking keeps only the window type from the flags.
        QCOMPARE(flagsFor(design) & Qt::WindowType_Mask, type);
        // Both states, in this order, for a window out of the task bar, and none for one in it.
        const QList<QByteArray> skip{"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"};
        QCOMPARE(netWmStatesFor(design), skipsTaskbar ? skip : QList<QByteArray>());
    }
};

QTEST_MAIN(TestWindowFrame)
#include "tst_windowframe.moc"
