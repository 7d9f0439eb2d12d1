#pragma once

#include <QSvgRenderer>
#include <QWidget>

// The circuit diagram (Image1): the drawing at its own size of 473 x 130 pixels, centred in the
// widget on white, inside a single-line border. Drawn from its vector source on every paint, so
// it stays crisp at any device pixel ratio; the source is read at the first paint, after the
// window is mapped, not when the window is made.
// Screen readers see it as a picture, with the name and description the window gives it.
class DiagramView : public QWidget {
    Q_OBJECT

public:
    explicit DiagramView(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSvgRenderer m_renderer;
    bool m_loaded = false;
};
