#pragma once
// For the targets whose parser reads JSON through QJsonDocument: Qt 5.15's JSON reader loses the
// first value of a repeated key when that value is a non-empty array or object
// ({"a":[1],"a":[2]}). Qt's frames have no frame pointers, so the leak's stack names nothing but
// the Qt Core module; leaks allocated inside it are not reported for these programs. A leak of
// an object the program allocates itself is still reported (its stack starts in our code).
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions()
{
    return "leak:libQt5Core.so\n";
}
