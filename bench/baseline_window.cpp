// The smallest program of Витковед's kind, built with the same Qt: a main
// window with forty labels and a one-second timer whose tick writes one of
// them. The process figures of Витковед are read against this one's.

#include "probe.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const ProbeOptions options = ParseProbeOptions(argc, argv);

    QMainWindow window;
    auto* central = new QWidget(&window);
    auto* grid = new QGridLayout(central);
    QList<QLabel*> labels;
    for (int i = 0; i < 40; ++i) {
        labels.append(new QLabel(QString::number(i), central));
        grid->addWidget(labels.last(), i / 5, i % 5);
    }
    window.setCentralWidget(central);
    window.resize(570, 470);

    auto* timer = new QTimer(&window);
    int ticks = 0;
    QObject::connect(timer, &QTimer::timeout, labels.first(), [&ticks, label = labels.first()] {
        label->setText(QString::number(++ticks));
    });
    timer->start(1000);

    window.show();
    Probe probe(&window, timer, options);
    return app.exec();
}
