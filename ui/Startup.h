#pragma once

#include "Form1.h"

#include <memory>

// The program's start, shared by main and the start-up timers: names the application, makes
// Form1 and shows it. What the first frame does not need comes once it is on screen (or after a
// second at the latest, should the window never be exposed): the window icon, whose pictures,
// loaded before the first show, make Qt load every image-format plugin, and Qt's own Italian
// texts, first seen in a context menu. Needs the QApplication made.
std::unique_ptr<Form1> startMoltrena();
