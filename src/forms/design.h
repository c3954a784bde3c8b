// Design tables: what a window holds, with places and sizes in twips.
#pragma once

#include "fonts.h"

#include <QRgb>
#include <QString>
#include <optional>
#include <variant>
#include <vector>

namespace platform {

// The classic light colours that a design means when it names the system's.
inline constexpr QRgb kSystemButtonFace = 0xFFC0C0C0;
inline constexpr QRgb kSystemButtonText = 0xFF000000;
inline constexpr QRgb kSystemWindow = 0xFFFFFFFF;
inline constexpr QRgb kSystemWindowText = 0xFF000000;

// What belongs to one kind of control only lives in that kind's part.

struct Label {
    Qt::Alignment alignment = Qt::AlignLeft;
    bool border = false;
};

enum class ButtonStyle { Standard, Graphical };

struct Button {
    ButtonStyle style = ButtonStyle::Standard;
    QString picture;      // resource path; shows in the graphical style only
    bool isDefault = false; // Enter presses it wherever the focus is
    bool isCancel = false;  // Esc presses it
};

struct Picture {
    QString picture;      // resource path; empty until a handler fills it
    bool stretch = false; // scale the image to the control, else natural size
    bool border = false;
};

struct TextBox {
    bool multiLine = false;
    bool verticalScrollBar = false;
    int maxLength = 32767; // a Windows text box's own limit, where the table sets none
};

struct FileList {
    QString pattern;      // e.g. "*.sav", matched without regard to case
};

struct FolderList {};

struct OptionButton {
    bool value = false;
};

struct CheckBox {
    bool value = false;
};

// Controls whose container names a frame lie inside it, placed from its corner.
struct Frame {};

// Never drawn; starts its file as soon as it has one and repeats it without end.
struct MediaPlayer {
    QString fileName; // in the working directory, matched without regard to case
};

using ControlPart = std::variant<Label, Button, Picture, TextBox, FileList, FolderList,
                                 OptionButton, CheckBox, Frame, MediaPlayer>;

struct ControlDesign {
    ControlPart kind;
    QString name;
    QString caption;               // text boxes: their text
    int x = 0, y = 0, width = 0, height = 0; // twips, from the container's corner
    std::optional<QRgb> fore;
    std::optional<QRgb> back;      // labels: opaque background; buttons: graphical style only
    FontDesign font;
    QString tooltip;
    bool visible = true;
    bool enabled = true;
    QString container;             // a frame's name; empty: the window itself
    // For screen readers. A control with a caption is named by it; one without
    // gets a name here. The description says more, and defaults to the tooltip.
    QString accessibleName;
    QString description;
};

enum class FormBorder {
    Fixed,   // fixed single or dialog border with a title bar
    Sizable, // the player may resize it
    None,    // no border and no title bar
};

struct FormDesign {
    QString name;
    QString caption;
    QRgb back = kSystemButtonFace;
    int x = 0, y = 0, width = 0, height = 0; // inner area on the screen, twips
    bool inTaskbar = true;
    FormBorder border = FormBorder::Fixed;
    // The title bar's buttons. The control box is the system menu with the
    // close button; minimise and maximise show only beside it.
    bool controlBox = true;
    bool minButton = true;
    bool maxButton = true;
    QString icon;
    // Earlier entries lie above later ones; windowed controls (all but labels
    // and pictures) always above labels and pictures.
    std::vector<ControlDesign> controls;
    std::vector<QString> tabOrder; // the first one gets the focus
};

// Labels and pictures are drawn on their container; everything else lies above them.
inline bool isWindowed(const ControlDesign &design)
{
    return !std::holds_alternative<Label>(design.kind)
           && !std::holds_alternative<Picture>(design.kind);
}

} // namespace platform
