#pragma once

#include <QImage>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

// Watches for modal message boxes while a test drives the window: records each one once it is
// exposed (on screen) and dismisses it with its OK button, or with the key given, so that a
// command waiting on the box can go on.
class MessageBoxCatcher : public QObject {
    Q_OBJECT

public:
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QStringList buttons;
        bool applicationModal;
        QImage picture; // only when grabPictures is set
    };

    MessageBoxCatcher();
    explicit MessageBoxCatcher(Qt::Key dismissKey);

    bool grabPictures = false;
    QList<Seen> seen;
    QStringList texts() const;

private:
    void dismissOpenBox();

    QTimer m_timer;
    Qt::Key m_dismissKey = Qt::Key_unknown; // unknown: click OK
};
