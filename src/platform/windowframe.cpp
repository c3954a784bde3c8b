// Window frames: the toolkit's flags, and on X11 Motif hints written by hand where the flags fall short.
#include "windowframe.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <iterator>

#if RUK_HAVE_XCB && QT_CONFIG(xcb)
#include <xcb/xcb.h>
#define RUK_WRITES_MOTIF_HINTS 1
#else
#define RUK_WRITES_MOTIF_HINTS 0
#endif

namespace platform {

namespace {

// Minimise and maximise buttons sit in the control box of that era's title
// bar; a window without one shows neither, whatever its buttons say.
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

#if RUK_WRITES_MOTIF_HINTS

xcb_atom_t motifHintsAtom(xcb_connection_t *connection)
{
    // One X connection serves the whole program, so one look-up is enough.
    static const xcb_atom_t atom = [connection] {
        static const char name[] = "_MOTIF_WM_HINTS";
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, false, sizeof name - 1, name), nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return found;
    }();
    return atom;
}

void writeMotifHints(const QWidget *window, const MotifHints &hints)
{
    const WId id = window->internalWinId();
    if (!id)
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const xcb_atom_t atom = motifHintsAtom(connection);
    if (atom == XCB_ATOM_NONE)
        return;
    const quint32 words[] = {hints.flags, hints.functions, hints.decorations,
                             quint32(hints.inputMode), hints.status};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(id), atom, atom, 32,
                        std::size(words), words);
    // The window may be mapped before Qt next flushes; the manager must see these first.
    xcb_flush(connection);
}

// Ours follow Qt's after each creation of the native window and before each
// show, which comes before the window is mapped, so a manager never frames it
// from Qt's hints.
class MotifHintsKeeper : public QObject {
public:
    MotifHintsKeeper(QWidget *window, const MotifHints &hints) : QObject(window), m_hints(hints)
    {
        window->installEventFilter(this);
        writeMotifHints(window, m_hints);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show)
            writeMotifHints(static_cast<QWidget *>(watched), m_hints);
        return false;
    }

private:
    MotifHints m_hints;
};

#endif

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
    if (!design.inTaskbar)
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

void setFrame(QWidget *window, const FormDesign &design)
{
    window->setWindowFlags(flagsFor(design));
#if RUK_WRITES_MOTIF_HINTS
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        new MotifHintsKeeper(window, motifHintsFor(design));
#endif
}

} // namespace platform
