// A window built from its design table, owning its controls and timers.
#pragma once

#include "design.h"
#include "desktop/accessibility.h"
#include "desktop/timers.h"

#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <functional>

namespace platform {

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(const FormDesign &design);

    // Runs once after creation, before the window is first shown.
    virtual void load() {}

    QString name() const { return objectName(); }
    // The table the window was built from.
    const FormDesign &designTable() const { return m_design; }
    QWidget *control(const QString &name) const;
    QLabel *label(const QString &name) const;
    QPushButton *button(const QString &name) const;
    // Any control as the widget class its kind is built from.
    template <class Widget>
    Widget *controlAs(const QString &name) const { return qobject_cast<Widget *>(control(name)); }

    // Timers run from creation; they all stop when the window goes away.
    Timer *addTimer(const QString &name, int intervalMs, std::function<void()> onTick);
    Timer *timer(const QString &name) const;
    void stopTimers();

    void focusFirstControl();

protected:
    // A window manager may offer to close a window that has no close button
    // (Alt+F4, a task bar's menu). Every window closes only through its own
    // buttons, so by default nothing happens; a window that answers such a
    // request differently says so here.
    virtual void closeRequested() {}
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *createControl(const ControlDesign &design);
    void stackControls(const std::vector<ControlDesign> &controls);

    FormDesign m_design;
    // The design's controls by name: a window of a hundred and fifty controls
    // looks each up several times while it builds itself, and a search through
    // all its children each time cost a fifth of the main window's construction.
    QHash<QString, QPointer<QWidget>> m_controls;
    QString m_defaultButton;
    QString m_cancelButton;
};

void setForeColour(QWidget *widget, QRgb colour);

// The one way captions change: shows the text only when it differs, so a
// repeated one repaints nothing, and tells screen readers of a new number.
inline void setCaption(QLabel *label, const QString &text)
{
    if (label->text() != text) {
        label->setText(text);
        captionChanged(label);
    }
}

// The next state of a blinking text: by turns the text and a single space,
// which keeps the line's height; any other text is no part of the blink and stays.
inline QString blinkedText(const QString &shown, const QString &text)
{
    if (shown == text)
        return QStringLiteral(" ");
    if (shown == QStringLiteral(" "))
        return text;
    return shown;
}

} // namespace platform
