// The translation unit that Qt's precompiled headers for the window tests are built with.
