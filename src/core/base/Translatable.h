#pragma once

// Marks a text that the editor shows in the user's language: the editor
// translates it in `context` (Qt Linguist's lupdate reads the mark as its
// QT_TRANSLATE_NOOP), while the core and the command-line tool use it as it stands.
#define TRANSLATABLE(context, text) text
