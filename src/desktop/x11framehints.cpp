// Motif hints and task bar states written by hand on X11, where Qt's window flags fall short.
#include "x11framehints.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QWidget>
#include <cstdlib>
#include <iterator>

#if RUK_HAVE_XCB && QT_CONFIG(xcb)
#include <xcb/xcb.h>
#define RUK_WRITES_X11_HINTS 1
#else
#define RUK_WRITES_X11_HINTS 0
#endif

namespace platform {

namespace {

#if RUK_WRITES_X11_HINTS

xcb_connection_t *x11Connection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// One X connection serves the whole program, so each name is looked up once.
xcb_atom_t atomNamed(xcb_connection_t *connection, const QByteArray &name)
{
    static QHash<QByteArray, xcb_atom_t> known;
    if (const auto found = known.constFind(name); found != known.cend())
        return *found;
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, false, quint16(name.size()), name.constData()),
        nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    if (atom != XCB_ATOM_NONE)
        known.insert(name, atom);
    return atom;
}

void writeMotifHints(const QWidget *window, const MotifHints &hints)
{
    const WId id = window->internalWinId();
    xcb_connection_t *connection = id ? x11Connection() : nullptr;
    if (!connection)
        return;
    const xcb_atom_t atom = atomNamed(connection, QByteArrayLiteral("_MOTIF_WM_HINTS"));
    if (atom == XCB_ATOM_NONE)
        return;
    const quint32 words[] = {hints.flags, hints.functions, hints.decorations,
                             quint32(hints.inputMode), hints.status};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(id), atom, atom, 32,
                        std::size(words), words);
    // The window may be mapped before Qt next flushes; the manager must see these first.
    xcb_flush(connection);
}

// Adds the states to those the window already asks for. Only for a window
// that is not mapped: a mapped one's states belong to the manager. Qt writes
// its own states just before mapping and keeps the ones it does not know.
void addNetWmStates(const QWidget *window, const QList<QByteArray> &states)
{
    const WId id = window->internalWinId();
    xcb_connection_t *connection = id && !states.isEmpty() ? x11Connection() : nullptr;
    if (!connection)
        return;
    const xcb_atom_t property = atomNamed(connection, QByteArrayLiteral("_NET_WM_STATE"));
    if (property == XCB_ATOM_NONE)
        return;
    QList<xcb_atom_t> atoms;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, false, xcb_window_t(id), property, XCB_ATOM_ATOM, 0, 1024),
        nullptr);
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto *held = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        atoms = QList<xcb_atom_t>(
            held, held + xcb_get_property_value_length(reply) / sizeof(xcb_atom_t));
    }
    free(reply);
    const qsizetype before = atoms.size();
    for (const QByteArray &state : states) {
        const xcb_atom_t atom = atomNamed(connection, state);
        if (atom != XCB_ATOM_NONE && !atoms.contains(atom))
            atoms.append(atom);
    }
    if (atoms.size() == before)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(id), property,
                        XCB_ATOM_ATOM, 32, quint32(atoms.size()), atoms.constData());
    xcb_flush(connection);
}

// Ours follow Qt's after each creation of the native window and before each
// show, which comes before the window is mapped, so a manager never frames it
// from Qt's hints nor lists it in its task bar for a moment.
class FrameHintsKeeper : public QObject {
public:
    FrameHintsKeeper(QWidget *window, const MotifHints &hints, const QList<QByteArray> &states)
        : QObject(window), m_hints(hints), m_states(states)
    {
        window->installEventFilter(this);
        writeMotifHints(window, m_hints);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show)
            writeMotifHints(window, m_hints);
        // A spontaneous show is the manager mapping the window again after
        // minimising it: it is the manager's by then, and keeps the states.
        if (event->type() == QEvent::Show && !event->spontaneous())
            addNetWmStates(window, m_states);
        return false;
    }

private:
    MotifHints m_hints;
    QList<QByteArray> m_states;
};

#endif

} // namespace

void keepFrameHints(QWidget *window, const MotifHints &hints, const QList<QByteArray> &netWmStates)
{
#if RUK_WRITES_X11_HINTS
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        new FrameHintsKeeper(window, hints, netWmStates);
#else
    Q_UNUSED(window);
    Q_UNUSED(hints);
    Q_UNUSED(netWmStates);
#endif
}

} // namespace platform
