#pragma once

#include "Form1.h"
#include "RenderPicture.h"

#include <QApplication>

#include <functional>
#include <memory>

// The whole program of a picture of one box at the corner of the main window (or, overMiddle,
// over its middle): the command line as start takes it, the window shown, the box that make
// builds over it, and the picture written.
// 2 when no output is named, 3 when make builds no box (its data did not read), 1 when the
// picture is not written.
namespace renderpicture {

inline int boxAtCorner(int &argc, char *argv[], const char *program,
                       const std::function<std::unique_ptr<QWidget>(Form1 &)> &make,
                       bool overMiddle = false)
{
    QApplication app(argc, argv);
    if (!start(argc, argv, program))
        return 2;
    Form1 form;
    form.show();
    const std::unique_ptr<QWidget> box = make(form);
    if (!box)
        return 3;
    box->show();
    QApplication::processEvents();
    return save(overMiddle ? renderpicture::overMiddle(form, *box) : atCorner(form, *box), argv[1],
                program);
}

} // namespace renderpicture
