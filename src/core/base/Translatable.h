#pragma once

// Marks a text that the editor shows in the user's language: the editor
// translates it in `context` (Qt Linguist's lupdate reads the mark as its
// QT_TRANSLATE_NOOP), while the core and the command-line tool use it as it stands.
#define TRANSLATABLE(context, text) text
// The same for a text with a plural form for each count ("%n regions").
#define TRANSLATABLE_N(context, text) text
