#pragma once
// Sound playback: the three sounds of the per-user application folder, played without waiting and
// without cutting a sound that is still playing; silent when a file or the audio output is missing.
#include "app/Seams.h"

#include <QObject>

class QSoundEffect;

class QtSounds : public QObject, public Sounds {
    Q_OBJECT

public:
    // At most this many sounds play at the same time; more requests meanwhile are dropped.
    static constexpr int kMaxPlaying = 8;

    // folder: the application data folder holding "click.wav", "pop.wav" and "alarm.wav".
    explicit QtSounds(const QString& folder, QObject* parent = nullptr);
    ~QtSounds() override;

    void playClick() override;
    void playPop() override;
    void playAlarm() override;
    void beep() override;

    // Plays any .wav file the same way. Returns false when nothing is started (missing file, no
    // audio output, too many sounds already playing).
    bool playFile(const QString& path);

    QString folder() const { return m_folder; }
    // Sounds started and not yet finished.
    int activeCount() const { return m_active; }

private:
    void finished(QSoundEffect* effect);

    QString m_folder;
    int m_active = 0;
};
