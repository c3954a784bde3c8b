// Form construction: places, looks, stacking and tab order from the design table.
#include "form.h"
#include "controls.h"
#include "desktop/mediaplayer.h"
#include "filelists.h"
#include "pictures.h"
#include "twips.h"
#include "windowframe.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace platform {

namespace {

void setBackColour(QWidget *widget, QPalette::ColorRole role, QRgb colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, QColor::fromRgb(colour));
    widget->setPalette(palette);
}

QWidget *createLabel(const ControlDesign &design, const Label &part, QWidget *parent)
{
    auto *label = new ClickLabel(design.caption, parent);
    label->setAlignment(part.alignment | Qt::AlignTop);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    if (part.border)
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
    if (design.back) {
        setBackColour(label, QPalette::Window, *design.back);
        label->setAutoFillBackground(true);
    }
    return label;
}

QWidget *createPicture(const Picture &part, QWidget *parent)
{
    auto *picture = new ClickLabel(parent);
    if (!part.picture.isEmpty())
        picture->setPixmap(platform::picture(part.picture));
    picture->setScaledContents(part.stretch);
    // A bordered picture's size in its table holds a two-pixel sunken edge
    // around the image, so the edge is drawn at exactly that width.
    if (part.border) {
        picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        picture->setLineWidth(2);
    }
    return picture;
}

QWidget *createButton(const ControlDesign &design, const Button &part, QWidget *parent)
{
    const bool graphical = part.style == ButtonStyle::Graphical;
    const bool pictureAboveCaption = graphical && !part.picture.isEmpty() && !design.caption.isEmpty();
    QPushButton *button = pictureAboveCaption ? new PictureButton(design.caption, parent)
                                              : new QPushButton(design.caption, parent);
    // Enter presses the focused button, not only a window's default one: the
    // windows are played with Tab and Enter, as Windows programs answer the keyboard.
    button->setAutoDefault(true);
    if (graphical && design.back)
        setBackColour(button, QPalette::Button, *design.back);
    if (graphical && !part.picture.isEmpty()) {
        button->setIcon(pictureIcon(part.picture));
        const QSize natural = platform::picture(part.picture).deviceIndependentSize().toSize();
        button->setIconSize(natural.isEmpty() ? QSize(16, 16) : natural);
    }
    return button;
}

QWidget *createTextBox(const ControlDesign &design, const TextBox &part, QWidget *parent)
{
    QWidget *box = nullptr;
    if (part.multiLine) {
        auto *text = new QPlainTextEdit(design.caption, parent);
        text->setVerticalScrollBarPolicy(part.verticalScrollBar ? Qt::ScrollBarAlwaysOn
                                                                : Qt::ScrollBarAlwaysOff);
        text->setTabChangesFocus(true);
        box = text;
    } else {
        auto *line = new QLineEdit(parent);
        line->setMaxLength(part.maxLength);
        line->setText(design.caption);
        box = line;
    }
    if (design.back)
        setBackColour(box, QPalette::Base, *design.back);
    return box;
}

// An option button or a check box: a caption beside its mark, set or not.
template <class MarkedButton>
QWidget *createMarkedButton(const ControlDesign &design, bool value, QWidget *parent)
{
    auto *button = new MarkedButton(design.caption, parent);
    button->setChecked(value);
    if (design.back) {
        // Buttons fill with their Button colour unless told otherwise.
        button->setBackgroundRole(QPalette::Window);
        setBackColour(button, QPalette::Window, *design.back);
        button->setAutoFillBackground(true);
    }
    return button;
}

QWidget *createFrame(const ControlDesign &design, QWidget *parent)
{
    auto *frame = new QGroupBox(design.caption, parent);
    if (design.back) {
        setBackColour(frame, QPalette::Window, *design.back);
        frame->setAutoFillBackground(true);
    }
    return frame;
}

} // namespace

void setForeColour(QWidget *widget, QRgb colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    palette.setColor(QPalette::Text, QColor::fromRgb(colour));
    palette.setColor(QPalette::ButtonText, QColor::fromRgb(colour));
    widget->setPalette(palette);
}

Form::Form(const FormDesign &design) : QWidget(nullptr), m_design(design)
{
    setObjectName(design.name);
    setFrame(this, design);
    setWindowTitle(design.caption);
    // Windows without an icon of their own show the program's, which the
    // application sets for all of them.
    if (!design.icon.isEmpty())
        setWindowIcon(pictureIcon(design.icon));
    setFont(defaultWindowFont());

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(design.back));
    setPalette(palette);
    setAutoFillBackground(true);

    const QRect inner = twipsRect(design.x, design.y, design.width, design.height);
    if (design.border != FormBorder::Sizable)
        setFixedSize(inner.size());
    // setGeometry places the inner area; move() would place the frame.
    setGeometry(inner);

    for (const ControlDesign &control : design.controls)
        createControl(control);
    stackControls(design.controls);

    QWidget *previous = nullptr;
    for (const QString &name : design.tabOrder) {
        QWidget *next = control(name);
        if (previous && next)
            setTabOrder(previous, next);
        previous = next;
    }
}

QWidget *Form::createControl(const ControlDesign &design)
{
    QWidget *parent = this;
    if (!design.container.isEmpty()) {
        parent = control(design.container);
        Q_ASSERT_X(parent, "Form", "a control's frame must come before it in the design");
        if (!parent)
            parent = this;
    }
    QWidget *widget = std::visit(
        [&](const auto &part) -> QWidget * {
            using Kind = std::decay_t<decltype(part)>;
            if constexpr (std::is_same_v<Kind, Label>)
                return createLabel(design, part, parent);
            else if constexpr (std::is_same_v<Kind, Picture>)
                return createPicture(part, parent);
            else if constexpr (std::is_same_v<Kind, Button>)
                return createButton(design, part, parent);
            else if constexpr (std::is_same_v<Kind, TextBox>)
                return createTextBox(design, part, parent);
            else if constexpr (std::is_same_v<Kind, FileList>)
                return new FileListView(part.pattern, parent);
            else if constexpr (std::is_same_v<Kind, FolderList>)
                return new FolderListView(parent);
            else if constexpr (std::is_same_v<Kind, OptionButton>)
                return createMarkedButton<QRadioButton>(design, part.value, parent);
            else if constexpr (std::is_same_v<Kind, CheckBox>)
                return createMarkedButton<QCheckBox>(design, part.value, parent);
            else if constexpr (std::is_same_v<Kind, MediaPlayer>)
                return new MediaPlayerControl(part.fileName, parent);
            else
                return createFrame(design, parent);
        },
        design.kind);
    widget->setObjectName(design.name);
    // Should two share a name, the first one made answers to it, as a search would find it.
    if (!m_controls.contains(design.name))
        m_controls.insert(design.name, widget);
    const auto *picture = std::get_if<Picture>(&design.kind);
    if (picture && !picture->stretch && !picture->picture.isEmpty())
        widget->setGeometry(QRect(twipsPoint(design.x, design.y), widget->sizeHint()));
    else
        widget->setGeometry(twipsRect(design.x, design.y, design.width, design.height));
    if (design.fore)
        setForeColour(widget, *design.fore);
    if (design.font.family)
        widget->setFont(fontFor(design.font));
    if (!design.tooltip.isEmpty())
        widget->setToolTip(design.tooltip);
    // Left unset, Qt names a control by its caption as it stands at the time,
    // so cells and counts read what they show.
    if (!design.accessibleName.isEmpty())
        widget->setAccessibleName(design.accessibleName);
    widget->setAccessibleDescription(design.description.isEmpty() ? design.tooltip
                                                                  : design.description);
    if (const auto *button = std::get_if<Button>(&design.kind)) {
        if (button->isDefault)
            m_defaultButton = design.name;
        if (button->isCancel)
            m_cancelButton = design.name;
    }
    widget->setEnabled(design.enabled);
    widget->setVisible(design.visible);
    return widget;
}

void Form::stackControls(const std::vector<ControlDesign> &controls)
{
    // raise() puts a control on top of its siblings, so walk from the bottom
    // of the pile up: labels and pictures last-listed first, then the rest.
    for (bool windowed : {false, true})
        for (auto it = controls.rbegin(); it != controls.rend(); ++it)
            if (isWindowed(*it) == windowed)
                if (QWidget *widget = control(it->name))
                    widget->raise();
}

QWidget *Form::control(const QString &name) const
{
    if (QWidget *found = m_controls.value(name))
        return found;
    // Frames hold controls of their own, so the search goes below the window's children.
    return findChild<QWidget *>(name);
}

QLabel *Form::label(const QString &name) const
{
    return qobject_cast<QLabel *>(control(name));
}

QPushButton *Form::button(const QString &name) const
{
    return qobject_cast<QPushButton *>(control(name));
}

Timer *Form::addTimer(const QString &name, int intervalMs, std::function<void()> onTick)
{
    auto *timer = new Timer(name, intervalMs, this);
    connect(timer, &Timer::tick, this, std::move(onTick));
    return timer;
}

Timer *Form::timer(const QString &name) const
{
    return findChild<Timer *>(name, Qt::FindDirectChildrenOnly);
}

void Form::stopTimers()
{
    for (Timer *timer : findChildren<Timer *>(QString(), Qt::FindDirectChildrenOnly))
        timer->stop();
}

void Form::focusFirstControl()
{
    // A control disabled or hidden while loading passes the focus on to the next one.
    for (const QString &name : m_design.tabOrder) {
        QWidget *next = control(name);
        if (next && next->isEnabled() && next->isVisibleTo(this)) {
            next->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void Form::keyPressEvent(QKeyEvent *event)
{
    // A focused push button takes Enter itself; here come the keys nobody took.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString &target = enter ? m_defaultButton
                            : event->key() == Qt::Key_Escape ? m_cancelButton : QString();
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (QPushButton *pressed = target.isEmpty() ? nullptr : button(target)) {
            if (pressed->isVisible() && pressed->isEnabled()) {
                pressed->animateClick();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

void Form::closeEvent(QCloseEvent *event)
{
    // Closing a window here would skip what its own buttons do on the way
    // out (re-creating the main window, closing a companion window), so the
    // window layer closes windows and this only hears the request.
    event->ignore();
    closeRequested();
}

} // namespace platform
