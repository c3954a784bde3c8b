// Window frames from the design: the toolkit's flags, and the Motif hints and task bar states X11 managers read.
#include "windowframe.h"

#include <QWidget>

namespace platform {

namespace {

// Minimise and maximise buttons sit in the control box of a Windows title
// bar: a window designed without one never offered them, whatever its buttons say.
bool offersMinimise(const FormDesign &design)
{
    return design.border != FormBorder::None && design.controlBox && design.minButton;
}

bool offersMaximise(const FormDesign &design)
{
    return design.border != FormBorder::None && design.controlBox && design.maxButton;
}

bool offersClose(const FormDesign &design)
{
    return design.border != FormBorder::None && design.controlBox;
}

} // namespace

Qt::WindowFlags flagsFor(const FormDesign &design)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    switch (design.border) {
    case FormBorder::Fixed: flags |= Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint; break;
    case FormBorder::Sizable: flags |= Qt::WindowTitleHint; break;
    case FormBorder::None: flags |= Qt::FramelessWindowHint; break;
    }
    if (offersClose(design))
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (offersMinimise(design))
        flags |= Qt::WindowMinimizeButtonHint;
    if (offersMaximise(design))
        flags |= Qt::WindowMaximizeButtonHint;
    // Qt makes a tool window transient for all of the program's windows, and
    // some managers (IceWM) then keep it above the main window for good. A
    // window with a title bar can be dragged aside; one without a border
    // could never be moved off the board, so it stays an ordinary window and
    // only its task bar state keeps it out of the task bar.
    if (!design.inTaskbar && design.border != FormBorder::None)
        flags |= Qt::Tool;
    return flags;
}

MotifHints motifHintsFor(const FormDesign &design)
{
    MotifHints hints{.flags = MotifHints::Functions | MotifHints::Decorations,
                     .functions = MotifHints::FunctionMove};
    if (design.border == FormBorder::None)
        return hints;
    hints.decorations = MotifHints::DecorationBorder | MotifHints::DecorationTitle;
    if (design.border == FormBorder::Sizable) {
        hints.functions |= MotifHints::FunctionResize;
        hints.decorations |= MotifHints::DecorationResizeHandle;
    }
    if (offersClose(design)) {
        hints.functions |= MotifHints::FunctionClose;
        hints.decorations |= MotifHints::DecorationMenu;
    }
    if (offersMinimise(design)) {
        hints.functions |= MotifHints::FunctionMinimize;
        hints.decorations |= MotifHints::DecorationMinimize;
    }
    if (offersMaximise(design)) {
        hints.functions |= MotifHints::FunctionMaximize;
        hints.decorations |= MotifHints::DecorationMaximize;
    }
    return hints;
}

QList<QByteArray> netWmStatesFor(const FormDesign &design)
{
    if (design.inTaskbar)
        return {};
    return {QByteArrayLiteral("_NET_WM_STATE_SKIP_TASKBAR"),
            QByteArrayLiteral("_NET_WM_STATE_SKIP_PAGER")};
}

void setFrame(QWidget *window, const FormDesign &design)
{
    window->setWindowFlags(flagsFor(design));
    keepFrameHints(window, motifHintsFor(design), netWmStatesFor(design));
}

} // namespace platform
