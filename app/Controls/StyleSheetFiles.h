#pragma once
// Style-sheet text from files and resource folders.

#include <QString>

// The whole file as UTF-8 text; empty when it cannot be opened.
QString ReadFileText(const QString& path);

// The sheet without its comments and the whitespace that separates nothing: the same rules in
// fewer tokens. Qt's style sheet parser keeps the token buffer of the largest sheet it has read
// for the program's life, and parses faster with fewer tokens. Quoted strings and parenthesised
// groups (url(), gradients) stay as they are; a comment counts as whitespace.
QString CompactStyleSheet(const QString& sheet);

// The sheet file compacted; empty when it cannot be opened.
QString ReadStyleSheet(const QString& path);

// Every file of the folder whose suffix is "css" or "qss" (any case), each compacted, joined in
// the order of their names compared without case, so that "1_Normal.css" and "2_Main.css" come
// first. A resource folder (":/...") is read once and its text kept: resources do not change
// while the program runs.
QString LoadStyleSheetsFromDir(const QString& directory);

// Forgets the kept texts of resource folders (after registering further resources).
void ClearStyleSheetCache();
