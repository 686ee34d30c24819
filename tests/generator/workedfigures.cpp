// The worked figures of the tests, worked out again from the formulas and the
// measured curves, apart from the program's own code: the idle current of
// the conditions tests and the rectifiers of the rectifier tests. A
// maintainer who changes a formula or a curve runs it and compares:
//
//     cmake --build build --target worked_figures
//     build/tests/generator/worked_figures [steels-bh.csv]
//
// The curves' file is the one the build was given (VITKOVED_REFERENCE_DATA),
// unless another is named.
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
    double t = 0.1;  // the mains' tolerance
    double I1 = 0;   // the primary's current under load, A; 0: not asked
    double R1 = 0;   // its resistance, Ω, as the sheet lays it
    double N1 = 0;   // a kept primary's turns; 0: the method's for U1
};

// Iµ = (1/N1)·√((1/K)·Σ [H(B·sin θk)·l + B·sin θk·g/µ0]²), θk = (k + ½)·π/(2K).
double Magnetising(const Magnet& m, const std::vector<Node>& curve, double N1, double B)
{
    const int K = 1000;
    double sum = 0;
    for (int i = 0; i < K; ++i) {
        const double b = B * std::sin((i + 0.5) * Pi / (2 * K));
        const double at = FieldAt(curve, b) * m.path / 1000 + b * m.gap / 1000 / Mu0;
        sum += at * at;
    }
    return std::sqrt(sum / K) / N1;
}

struct Drawn
{
    double Imu = 0;
    double Ife = 0;
};

Drawn Idle(const Magnet& m, const std::vector<Node>& curve)
{
    const double k = (50 / m.f) * (1.5 / m.Bset);
    const double N1 = m.N1 > 0 ? m.N1 : std::ceil(m.U1 * 32 / m.sc * k - 1e-9);
    const double B = m.U1 * 1e4 / (4.44 * m.f * N1 * m.sc * m.kst);
    const double Imu = Magnetising(m, curve, N1, B);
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
    const double I0 = std::sqrt(Imu * Imu + Ife * Ife);
    Print("I0", I0);
    if (m.R1 > 0)
        Print("P0", Pfe + I0 * I0 * m.R1);
    // At the mains' high end: B and U1 by 1 + t, the iron loss by its square.
    const double up = 1 + m.t;
    const double Bplus = B * up;
    std::printf("  at %g V\n", m.U1 * up);
    Print("B+", Bplus);
    if (FieldAt(curve, Bplus) < 0) {
        std::puts("    saturated");
    } else {
        Print("H+", FieldAt(curve, Bplus));
        const double ImuPlus = Magnetising(m, curve, N1, Bplus);
        const double PfePlus = Pfe * up * up;
        const double IfePlus = PfePlus / (m.U1 * up);
        const double I0plus = std::sqrt(ImuPlus * ImuPlus + IfePlus * IfePlus);
        Print("Imu+", ImuPlus);
        Print("P_fe+", PfePlus);
        Print("Ife+", IfePlus);
        Print("I0+", I0plus);
        if (m.R1 > 0)
            Print("P0+", PfePlus + I0plus * I0plus * m.R1);
    }
    // The primary carries the load's current and the idle current together.
    if (m.I1 > 0) {
        const double total = std::sqrt((m.I1 + Ife) * (m.I1 + Ife) + Imu * Imu);
        Print("I1", m.I1);
        Print("I1,tot", total);
        if (m.R1 > 0) {
            Print("P1", m.I1 * m.I1 * m.R1);
            Print("P1,tot", total * total * m.R1);
        }
    }
    return {Imu, Ife};
}

// ---- The heat, with the idle current in the primary -------------------------

// The load figures of a sheet as its test works them out at I1 alone.
struct Load
{
    double copper;  // P_cu, W, with the primary at I1
    double iron;    // P_fe, W
    double output;  // P_out, W
    double surface; // A, m²
    double cooling = 10; // α, W/(m²·K)
    double ambient = 25; // Ta, °C
};

// The primary carries I1,total = √((I1 + Ife)² + Iµ²): its loss rises by
// (I1,total² − I1²)·R1, and the efficiency and the heat with it.
void Heat(const char* name, const Magnet& m, const Drawn& idle, const Load& load)
{
    const double total = std::sqrt((m.I1 + idle.Ife) * (m.I1 + idle.Ife) + idle.Imu * idle.Imu);
    const double copper = load.copper + (total * total - m.I1 * m.I1) * m.R1;
    const double rise = (copper + load.iron) / (load.cooling * load.surface);
    std::printf("%s\n", name);
    Print("I1,tot", total);
    Print("P_cu", copper);
    Print("eta", 100 * load.output / (load.output + copper + load.iron));
    Print("rise", rise);
    Print("Tw", load.ambient + rise);
}

// ---- The heating test of the safety standard --------------------------------

// The rated load with the mains raised to `factor`·U1: B and the iron loss
// rise with it, the primary carries I1 with the idle current there, the
// secondaries' copper stays; Tw = Ta + (P_cu + P_fe)/(α·A).
void HeatingTest(const Magnet& m, const std::vector<Node>& curve, double factor,
                 double secondaryCopper, const Load& load)
{
    const double k = (50 / m.f) * (1.5 / m.Bset);
    const double N1 = m.N1 > 0 ? m.N1 : std::ceil(m.U1 * 32 / m.sc * k - 1e-9);
    const double B = m.U1 * 1e4 / (4.44 * m.f * N1 * m.sc * m.kst) * factor;
    const double mass = 7.65 * m.kst * m.volume / 1000;
    const double Pfe = m.loss * (B / 1.5) * (B / 1.5) * std::pow(m.f / 50, 1.3) * mass;
    const double Imu = Magnetising(m, curve, N1, B);
    const double Ife = Pfe / (m.U1 * factor);
    const double total = std::sqrt((m.I1 + Ife) * (m.I1 + Ife) + Imu * Imu);
    const double copper = secondaryCopper + total * total * m.R1;
    const double rise = (copper + Pfe) / (load.cooling * load.surface);
    std::printf("%s\n", m.name);
    Print("U1", m.U1 * factor);
    Print("B", B);
    Print("Imu", Imu);
    Print("P_fe", Pfe);
    Print("I1,tot", total);
    Print("P_cu", copper);
    Print("Tw", load.ambient + rise);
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

// The start that comes back after a period, by halving [0, A − drop].
Period Steady(const Source& s)
{
    const double A = std::sqrt(2.0) * s.U0;
    const double drop = (s.circuit == Circuit::Bridge ? 2 : 1) * s.Vf;
    double low = 0, high = std::max(0.0, A - drop);
    for (int i = 0; i < 200 && high - low > 1e-15 * A; ++i) {
        const double middle = (low + high) / 2;
        (Run(s, middle).end > middle ? low : high) = middle;
    }
    return Run(s, (low + high) / 2);
}

void Rectifier(const Source& s, double t = 0.1)
{
    const double A = std::sqrt(2.0) * s.U0;
    const double drop = (s.circuit == Circuit::Bridge ? 2 : 1) * s.Vf;
    const Period p = Steady(s);
    std::printf("%s\n", s.name);
    Print("Udc", p.mean);
    Print("Umin", p.least);
    Print("ripple", p.most - p.least);
    Print("Irms", p.rms);
    Print("Irms2", p.secondRms);
    Print("Ipk", p.peak);
    // With no load a diode passes a few milliamperes and drops 0.6·Vf.
    const double light = 0.6 * drop;
    Print("Udc0", A - light);
    const double highMains = (1 + t) * A - light;
    Print("Udc0+", highMains);
    // The same rectifier with the winding at U0·(1 − t).
    Source low = s;
    low.U0 *= 1 - t;
    Print("Umin-", Steady(low).least);
    Print("Ic", std::sqrt(p.rms * p.rms + p.secondRms * p.secondRms - s.idc * s.idc));
    const double ratings[] = {6.3, 10, 16, 25, 35, 50, 63, 80, 100, 160, 200, 250, 350, 400, 450};
    for (const double rating : ratings)
        if (rating >= highMains) {
            Print("rating", rating);
            break;
        }
}

} // namespace

int main(int argc, char* argv[])
{
    const std::string data = argc > 1 ? argv[1] : VITKOVED_STEEL_CURVES;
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
    std::puts("# The idle current (tst_conditions, idleCurrent, highMains)");
    Magnet worked = twelve;
    // 12 V × 1.01 A: I1 = 1.15·12·1.01/220; R1 of the sheet's 880 turns of
    // 0.14 mm wire at 50 °C.
    worked.I1 = 1.15 * 12 * 1.01 / 220;
    worked.R1 = 88.1688463655377;
    const Drawn workedIdle = Idle(worked, m400->second);
    std::puts("# The heating test at 1.06·U1 (tst_safetycheck)");
    Magnet tested = worked;
    tested.name = "Ш20×40, worked, at 1.06·U1";
    // The secondary's P = 0.301938562840078 W; the box's A = 0.017111936 m².
    HeatingTest(tested, m400->second, 1.06, 0.301938562840078, {0, 0, 0, 0.017111936});
    Magnet wide = worked;
    wide.name = "mains within ±20 %";
    wide.t = 0.2;
    Idle(wide, m400->second);
    // The mains' low end, for the table of the mains' deviation
    // (tst_mainsdeviation): the same figures "at 198 V".
    Magnet low = worked;
    low.name = "mains 10 % low";
    low.t = -0.1;
    Idle(low, m400->second);
    Magnet held = worked;
    held.name = "mains held exactly";
    held.t = 0;
    Idle(held, m400->second);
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
    // The guide's rewound core, a 25, b 30, c 16, h 40, its kept primary of
    // 1048 turns on 230 V mains (tst_keptprimary, turnsToAdd), and with 19
    // and 20 turns added over it.
    Magnet rewound{"kept primary, 1048 turns at 230 V"};
    rewound.U1 = 230;
    rewound.sc = 7.5;
    rewound.path = 2 * (16 + 40) + 2.5 * 25;
    rewound.volume = ((2 * 25 + 2 * 16) * (40 + 25) - 2 * 16 * 40) * 30.0 / 1000;
    rewound.gap = 0.02;
    const std::pair<double, const char*> kept[] = {
        {1048, "kept primary of 1048 turns at 230 V"},
        {1067, "kept primary of 1067 turns at 230 V"},
        {1068, "kept primary of 1068 turns at 230 V"},
    };
    for (const auto& [turns, name] : kept) {
        Magnet primary = rewound;
        primary.name = name;
        primary.N1 = turns;
        Idle(primary, m400->second);
    }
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

    // Tape-wound cores of grain-oriented strip.
    const auto m6 = curves.find("M-6");
    const auto h105 = curves.find("H105-30");
    if (m6 != curves.end() && h105 != curves.end()) {
        Magnet uM6 = u;
        uM6.name = "U core, M-6";
        uM6.loss = 1.11;
        Idle(uM6, m6->second);
        Magnet ringM6 = ring;
        ringM6.name = "toroid, M-6";
        ringM6.loss = 1.11;
        Idle(ringM6, m6->second);
        Magnet ringH105 = ring;
        ringH105.name = "toroid, H105-30";
        ringH105.loss = 0.82;
        Idle(ringH105, h105->second);
    }

    std::puts("# The heat with the idle current (tst_loadbehaviour, underLoad)");
    const Load twelveLoad{0.6558305399351243, 2.723206848384657, 12.12, 0.017111936};
    Heat("12 V on Ш20×40, worked", worked, workedIdle, twelveLoad);
    Load compensated = twelveLoad;
    compensated.copper = 0.6444366319034232;
    Heat("12 V compensated", worked, workedIdle, compensated);
    Load heated = twelveLoad;
    heated.ambient = 40;
    heated.cooling = 5;
    Heat("heated above its T", worked, workedIdle, heated);
    const auto m800 = curves.find("M800-50A");
    if (m800 != curves.end()) {
        Magnet lossy = worked;
        lossy.name = "M800-50A";
        lossy.loss = 8;
        const Drawn drawn = Idle(lossy, m800->second);
        Heat("steel M800-50A", lossy, drawn,
             {0.6558305399351243, 5.446413696769315, 12.12, 0.017111936});
    }
    // The same three on Ш20×40 (tests/data/threewindings.vitkoved, tst_sheetload):
    // R1 31.0724722 Ω, P_cu 2.2978398 W at I1, A 0.020849692 m².
    Magnet threeOnSh20 = twelve;
    threeOnSh20.name = "three secondaries on Ш20×40";
    threeOnSh20.I1 = 1.15 * 36.72 / 220;
    threeOnSh20.R1 = 31.0724722;
    const Drawn threeOnSh20Idle = Idle(threeOnSh20, m400->second);
    const Load threeOnSh20Load{2.2978398, 2.723206848384657, 36.72, 0.020849692};
    Heat("the file of three windings", threeOnSh20, threeOnSh20Idle, threeOnSh20Load);
    Load warmAir = threeOnSh20Load;
    warmAir.ambient = 40;
    Heat("40 °C around", threeOnSh20, threeOnSh20Idle, warmAir);
    warmAir.cooling = 20;
    Heat("40 °C around, 20 W/(m²·K)", threeOnSh20, threeOnSh20Idle, warmAir);
    if (m800 != curves.end()) {
        Magnet lossy = threeOnSh20;
        lossy.name = "three windings, M800-50A";
        lossy.loss = 8;
        const Drawn drawn = Idle(lossy, m800->second);
        Load load = threeOnSh20Load;
        load.iron = 5.446413696769315;
        Heat("three windings, M800-50A", lossy, drawn, load);
    }
    // Ш25×40: a 25, b 40, c 12.5, h 37.5; 12 V × 1.01 A, 6.3 V × 2 A, 24 V × 0.5 A.
    Magnet three{"three secondaries on Ш25×40"};
    three.sc = 10;
    three.path = 2 * (12.5 + 37.5) + 2.5 * 25;
    three.volume = ((2 * 25 + 2 * 12.5) * (37.5 + 25) - 2 * 12.5 * 37.5) * 40 / 1000;
    three.gap = 0.02;
    three.I1 = 1.15 * (12.12 + 12.6 + 12) / 220;
    three.R1 = 25.7158167658266;
    const Drawn threeIdle = Idle(three, m400->second);
    const Load threeLoad{1.850121947882857, 4.255010700601027, 36.72, 0.02593154};
    Heat("three secondaries, worked", three, threeIdle, threeLoad);
    Load threeCompensated = threeLoad;
    threeCompensated.copper = 1.818651478719336;
    Heat("three secondaries compensated", three, threeIdle, threeCompensated);
    // Ш10×10: a 10, b 10, c 5, h 15; 12 V × 3 A and 100 V × 10 mA.
    Magnet small{"Ш10×10"};
    small.sc = 1;
    small.path = 2 * (5 + 15) + 2.5 * 10;
    small.volume = ((2 * 10 + 2 * 5) * (15 + 10) - 2 * 5 * 15) * 10.0 / 1000;
    small.gap = 0.02;
    small.I1 = 1.15 * (36 + 1) / 220;
    small.R1 = 566.385251887039;
    const Drawn smallIdle = Idle(small, m400->second);
    Heat("no voltage left under load", small, smallIdle,
         {73.50204580418854, 0.1702004280240411, 37, 0.040460064});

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
