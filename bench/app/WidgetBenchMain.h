#pragma once
// main() of the widget benchmarks: the offscreen platform unless one is set, the resource font
// as the application font (fixed text metrics), then Google Benchmark.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFontDatabase>

inline int RunWidgetBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int id = QFontDatabase::addApplicationFont(":/font/Roboto-Regular.ttf");
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty())
        QApplication::setFont(QFont(families.first()));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
