// The worked figures of the tests, worked out again from the formulas and the
// measured curves, apart from the program's own code: the idle current of
// the conditions tests and the rectifiers of the rectifier tests. A
// maintainer who changes a formula or a curve runs it and compares:
//
//     cmake --build build --target worked_figures
//     build/tests/worked_figures ../shared/data/steels-bh.csv
//
// It prints each figure with 17 digits, as the tests hold them. It shares no
// code with calc/: the curve is read from the data file, the rectifier's
// steady state found by halving instead of the program's false position.

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double Pi = 3.14159265; // as the program writes it
constexpr double Mu0 = 4 * Pi * 1e-7;

struct Node
{
    double H;
    double J;
};

using Curves = std::map<std::string, std::vector<Node>>;

// grade,h_a_per_m,j_t,measured_grade; lines from '#' on are comments.
Curves ReadCurves(const std::string& path)
{
    Curves curves;
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#' || line.rfind("grade,", 0) == 0)
            continue;
        std::stringstream fields(line);
        std::string grade, H, J;
        std::getline(fields, grade, ',');
        std::getline(fields, H, ',');
        std::getline(fields, J, ',');
        curves[grade].push_back({std::stod(H), std::stod(J)});
    }
    return curves;
}

// Linear between the nodes that bracket B; -1 beyond the last.
double FieldAt(const std::vector<Node>& curve, double B)
{
    if (B <= 0)
        return 0;
    for (std::size_t i = 1; i < curve.size(); ++i)
        if (B <= curve[i].J)
            return curve[i - 1].H +
                   (B - curve[i - 1].J) / (curve[i].J - curve[i - 1].J) * (curve[i].H - curve[i - 1].H);
    return -1;
}

void Print(const char* name, double value)
{
    std::printf("    %-6s %.17g\n", name, value);
}

// ---- The idle current -------------------------------------------------------

struct Magnet
{
    const char* name;
    double U1 = 220;
    double f = 50;
    double Bset = 1.5;
    double sc = 0;     // cm²
    double kst = 0.95;
    double path = 0;   // mm
    double volume = 0; // cm³ of the core's steel, before the stacking
    double gap = 0;    // mm
    double loss = 4; // W/kg at 1.5 T, 50 Hz
};

void Idle(const Magnet& m, const std::vector<Node>& curve)
{
    const double k = (50 / m.f) * (1.5 / m.Bset);
    const double N1 = std::ceil(m.U1 * 32 / m.sc * k - 1e-9);
    const double B = m.U1 * 1e4 / (4.44 * m.f * N1 * m.sc * m.kst);
    const int K = 1000;
    double sum = 0;
    for (int i = 0; i < K; ++i) {
        const double b = B * std::sin((i + 0.5) * Pi / (2 * K));
        const double at = FieldAt(curve, b) * m.path / 1000 + b * m.gap / 1000 / Mu0;
        sum += at * at;
    }
    const double Imu = std::sqrt(sum / K) / N1;
    const double mass = 7.65 * m.kst * m.volume / 1000;
    const double Pfe = m.loss * (B / 1.5) * (B / 1.5) * std::pow(m.f / 50, 1.3) * mass;
    const double Ife = Pfe / m.U1;
    std::printf("%s\n", m.name);
    Print("N1", N1);
    Print("B", B);
    Print("l", m.path);
    Print("Imu", Imu);
    Print("P_fe", Pfe);
    Print("Ife", Ife);
    Print("I0", std::sqrt(Imu * Imu + Ife * Ife));
}

// ---- The rectifier ----------------------------------------------------------

enum class Circuit
{
    Bridge,
    CentreTap,
    HalfWave
};

struct Source
{
    const char* name;
    Circuit circuit;
    double idc;
    double C = 4700;         // µF
    double U0 = 13.25;       // V rms, of a half for a centre tap
    double R = 0.5;          // Ω
    double secondR = 0.5;    // Ω, a centre tap's other half
    double f = 50;
    double Vf = 0.8;
};

struct Period
{
    double end = 0;
    double mean = 0;
    double least = 0;
    double most = 0;
    double rms = 0;
    double secondRms = 0;
    double peak = 0;
};

// One period of the model: N = 2000 steps, each a backward Euler step of the
// capacitor fed through the winding's resistance while the diodes conduct.
Period Run(const Source& s, double v)
{
    const int N = 2000;
    const double A = std::sqrt(2.0) * s.U0;
    const double drop = (s.circuit == Circuit::Bridge ? 2 : 1) * s.Vf;
    const double C = s.C * 1e-6;
    const double dt = 1 / (s.f * N);
    Period p;
    double squares = 0, secondSquares = 0;
    for (int k = 0; k < N; ++k) {
        const double e = std::sin(2 * Pi * (k + 1) / N);
        double source = A * std::fabs(e);
        double R = s.R;
        bool second = false;
        if (s.circuit == Circuit::HalfWave)
            source = std::max(A * e, 0.0);
        if (s.circuit == Circuit::CentreTap && e < 0) {
            second = true;
            R = s.secondR;
        }
        const double driven = source - drop;
        const double charged = (v + dt / C * (driven / R - s.idc)) / (1 + dt / (R * C));
        double i = 0;
        if (driven > charged) {
            v = std::max(0.0, charged);
            i = (driven - charged) / R;
        } else {
            v = std::max(0.0, v - dt * s.idc / C);
        }
        p.mean += v / N;
        p.least = k == 0 ? v : std::min(p.least, v);
        p.most = k == 0 ? v : std::max(p.most, v);
        (second ? secondSquares : squares) += i * i;
        p.peak = std::max(p.peak, i);
    }
    p.end = v;
    p.rms = std::sqrt(squares / N);
    p.secondRms = std::sqrt(secondSquares / N);
    return p;
}

void Rectifier(const Source& s)
{
    const double A = std::sqrt(2.0) * s.U0;
    const double drop = (s.circuit == Circuit::Bridge ? 2 : 1) * s.Vf;
    // The start that comes back after a period, by halving [0, A − drop].
    double low = 0, high = std::max(0.0, A - drop);
    for (int i = 0; i < 200 && high - low > 1e-15 * A; ++i) {
        const double middle = (low + high) / 2;
        (Run(s, middle).end > middle ? low : high) = middle;
    }
    const Period p = Run(s, (low + high) / 2);
    std::printf("%s\n", s.name);
    Print("Udc", p.mean);
    Print("Umin", p.least);
    Print("ripple", p.most - p.least);
    Print("Irms", p.rms);
    Print("Irms2", p.secondRms);
    Print("Ipk", p.peak);
    Print("Udc0", A - drop);
    Print("Udc+", 1.1 * A - drop);
}

} // namespace

int main(int argc, char* argv[])
{
    const std::string data = argc > 1 ? argv[1] : "../shared/data/steels-bh.csv";
    const Curves curves = ReadCurves(data);
    const auto m400 = curves.find("M400-50A");
    if (m400 == curves.end()) {
        std::cerr << "no curve of M400-50A in " << data << "\n";
        return 1;
    }
    // Ш20×40: a 20, b 40, c 10, h 30: the plate (2a + 2c)(h + a) − 2ch.
    const double plate = (2 * 20 + 2 * 10) * (30 + 20) - 2 * 10 * 30;
    Magnet twelve{"Ш20×40, worked"};
    twelve.sc = 8;
    twelve.path = 2 * (10 + 30) + 2.5 * 20;
    twelve.volume = plate * 40 / 1000;
    twelve.gap = 0.02;
    std::puts("# The idle current (tst_conditions, idleCurrent)");
    Idle(twelve, m400->second);
    Magnet noGap = twelve;
    noGap.name = "no gap in the joints";
    noGap.gap = 0;
    Idle(noGap, m400->second);
    Magnet sixty = twelve;
    sixty.name = "60 Hz";
    sixty.f = 60;
    Idle(sixty, m400->second);
    Magnet lower = twelve;
    lower.name = "1.3 T";
    lower.Bset = 1.3;
    Idle(lower, m400->second);
    // ПЛ16×32×25×50: two legs and yokes a wide round one window.
    Magnet u{"U core"};
    u.sc = 5.12;
    u.path = 2 * (25 + 50) + Pi * 16;
    u.volume = ((2 * 16 + 25) * (50 + 2 * 16) - 25 * 50) * 32.0 / 1000;
    u.gap = 0.02;
    Idle(u, m400->second);
    // ОЛ80×40×30: no joints, so no gap.
    Magnet ring{"toroid"};
    ring.sc = 6;
    ring.path = Pi * (80 + 40) / 2;
    ring.volume = Pi * (80.0 * 80 - 40.0 * 40) / 4 * 30 / 1000;
    ring.gap = 0;
    Idle(ring, m400->second);

    std::puts("# The rectifiers (tst_rectifier, worked and reference)");
    Rectifier({"bridge, 1 A", Circuit::Bridge, 1});
    Rectifier({"centre tap, 1 A", Circuit::CentreTap, 1});
    Rectifier({"half wave, 0.5 A", Circuit::HalfWave, 0.5});
    Rectifier({"bridge, 3 A on 100 µF", Circuit::Bridge, 3, 100});
    Source unequal{"centre tap, halves of 0.5 and 0.8 Ω", Circuit::CentreTap, 1};
    unequal.secondR = 0.8;
    Rectifier(unequal);
    Rectifier({"light load", Circuit::Bridge, 0.001});
    Rectifier({"heavy load", Circuit::Bridge, 3});
    Source sixtyHz{"60 Hz", Circuit::Bridge, 1};
    sixtyHz.f = 60;
    Rectifier(sixtyHz);
    return 0;
}
