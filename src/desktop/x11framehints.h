// The hints X11 window managers read to frame a window, written by hand where Qt's own fall short.
#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

class QWidget;

namespace platform {

// The Motif window-manager hints as X11 window managers read them.
struct MotifHints {
    enum Flag : quint32 { Functions = 1u << 0, Decorations = 1u << 1 };
    enum Function : quint32 {
        FunctionAll = 1u << 0,
        FunctionResize = 1u << 1,
        FunctionMove = 1u << 2,
        FunctionMinimize = 1u << 3,
        FunctionMaximize = 1u << 4,
        FunctionClose = 1u << 5,
    };
    enum Decoration : quint32 {
        DecorationAll = 1u << 0,
        DecorationBorder = 1u << 1,
        DecorationResizeHandle = 1u << 2,
        DecorationTitle = 1u << 3,
        DecorationMenu = 1u << 4,
        DecorationMinimize = 1u << 5,
        DecorationMaximize = 1u << 6,
    };
    quint32 flags = 0;
    quint32 functions = 0;
    quint32 decorations = 0;
    qint32 inputMode = 0;
    quint32 status = 0;

    friend bool operator==(const MotifHints &, const MotifHints &) = default;
};

// On X11, keeps the window's Motif hints and its _NET_WM_STATE atoms as
// given: Qt can express neither a title bar without buttons nor a window
// without a task bar entry, and writes its own hints again whenever it creates
// the native window or its flags change. Elsewhere, or built without xcb, it
// does nothing.
void keepFrameHints(QWidget *window, const MotifHints &hints, const QList<QByteArray> &netWmStates);

} // namespace platform
