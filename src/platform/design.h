// Design tables: what a window holds, with places and sizes in twips.
#pragma once

#include "fonts.h"

#include <QRgb>
#include <QString>
#include <optional>
#include <vector>

namespace platform {

enum class ControlKind { Label, Button, Picture };
enum class ButtonStyle { Standard, Graphical };

struct ControlDesign {
    ControlKind kind;
    QString name;
    QString caption;
    int x = 0, y = 0, width = 0, height = 0; // twips
    std::optional<QRgb> fore;
    std::optional<QRgb> back;      // labels: opaque background; buttons: graphical style only
    FontDesign font;
    QString tooltip;
    QString picture;               // resource path
    ButtonStyle style = ButtonStyle::Standard;
    bool visible = true;
    bool enabled = true;
    bool stretch = false;          // pictures: scale the image to the control
};

struct FormDesign {
    QString name;
    QString caption;
    QRgb back = 0xFFC0C0C0;
    int x = 0, y = 0, width = 0, height = 0; // inner area on the screen, twips
    bool inTaskbar = true;
    QString icon;
    // Earlier entries lie above later ones; buttons always above labels and pictures.
    std::vector<ControlDesign> controls;
    std::vector<QString> tabOrder; // the first one gets the focus
};

} // namespace platform
