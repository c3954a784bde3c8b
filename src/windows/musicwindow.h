// The music window: one of four tracks or none, and the volume control.
#pragma once

#include "forms/form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

namespace ruk {

class MusicWindow : public platform::Form {
    Q_OBJECT
public:
    static const QString windowName;
    MusicWindow();
    static platform::FormDesign design();

    static constexpr int kTracks = 4;
    QGroupBox *trackFrame() const;
    // The option button of track 1 to 4.
    QRadioButton *trackOption(int track) const;
    QCheckBox *noMusicBox() const;
    QPushButton *volumeButton() const;
    QPushButton *okButton() const;

private:
    void clickOk();
    void clickVolume();
};

} // namespace ruk
