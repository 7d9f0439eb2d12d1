#!/usr/bin/env python3
# The expected figures of tests/analysis/StabilityFiguresTest.cpp, worked out in 50-digit
# arithmetic (mpmath) from the textbook definitions on S, not from the closed forms in z that
# analysis/StabilityFigures.cpp uses:
#   S = R^-1/2 (Z - R) (Z + R)^-1 R^1/2, Delta = det S
#   K = (1 - |S11|^2 - |S22|^2 + |Delta|^2) / (2 |S12 S21|)                       (Rollett)
#   mu = (1 - |S11|^2) / (|S22 - Delta S11*| + |S12 S21|), mu' the same with the ports swapped
#                                                                         (Edwards and Sinsky)
#   MSG = |S21| / |S12|, MAG = MSG (K - sqrt(K^2 - 1)); with S12 = 0 the unilateral
#   |S21|^2 / ((1 - |S11|^2)(1 - |S22|^2))
#   Gamma_MS = (B1 - sqrt(B1^2 - 4|C1|^2)) / (2 C1), B1 = 1 + |S11|^2 - |S22|^2 - |Delta|^2,
#   C1 = S11 - Delta S22*, and Gamma_ML the same with the ports swapped (Gonzalez, Pozar)
# Each match is checked against its own definition, Gamma_MS = conj(Gamma_in(Gamma_ML)). The
# z-parameters of a row are doubles; the figures are those of exactly these doubles, printed as
# the doubles nearest to them. Run with /usr/bin/python3 (python3-mpmath).
from mpmath import arg, nstr, mp, mpf, mpc, cos, sin, pi, sqrt, matrix, eye, inverse, log10, fabs, conj

mp.dps = 50


def ma(m, a):
    m, a = mpf(m), mpf(a)
    return mpc(m * cos(a * pi / 180), m * sin(a * pi / 180))


def z_from_s(s, r):
    # Z = R^1/2 (I + S)(I - S)^-1 R^1/2
    root = matrix([[sqrt(mpf(r[0])), 0], [0, sqrt(mpf(r[1]))]])
    return root * (eye(2) + s) * inverse(eye(2) - s) * root


def s_from_z(z, r):
    rr = matrix([[mpf(r[0]), 0], [0, mpf(r[1])]])
    root = matrix([[sqrt(mpf(r[0])), 0], [0, sqrt(mpf(r[1]))]])
    return inverse(root) * (z - rr) * inverse(z + rr) * root


def to_doubles(z):
    return [complex(float(z[i, j].real), float(z[i, j].imag)) for i, j in ((0, 0), (0, 1), (1, 0), (1, 1))]


def ratio(a, b):
    # A positive number over zero is an infinity, as in doubles.
    return a / b if b != 0 else mp.inf


def figures(zd, r):
    z = matrix([[mpc(zd[0].real, zd[0].imag), mpc(zd[1].real, zd[1].imag)],
                [mpc(zd[2].real, zd[2].imag), mpc(zd[3].real, zd[3].imag)]])
    return figures_of_s(s_from_z(z, r))


def figures_of_s(s):
    s11, s12, s21, s22 = s[0, 0], s[0, 1], s[1, 0], s[1, 1]
    d = s11 * s22 - s12 * s21
    t = fabs(s12 * s21)
    k = (1 - abs(s11) ** 2 - abs(s22) ** 2 + abs(d) ** 2) / (2 * t) if t != 0 else mp.inf
    mu = ratio(1 - abs(s11) ** 2, abs(s22 - d * conj(s11)) + t)
    mup = ratio(1 - abs(s22) ** 2, abs(s11 - d * conj(s22)) + t)
    msg = abs(s21) / abs(s12) if s12 != 0 else mp.inf
    matchable = k > 1 and abs(d) < 1
    f = {'k': k, 'delta': abs(d), 'mu': mu, 'muPrime': mup, 'matchable': matchable,
         'msgDb': 10 * log10(msg) if msg != mp.inf else mp.inf}
    if not matchable:
        f['gainDb'] = f['msgDb']
        f['gms'] = f['gml'] = None
        return f
    if s12 == 0:
        mag = abs(s21) ** 2 / ((1 - abs(s11) ** 2) * (1 - abs(s22) ** 2))
    else:
        mag = msg * (k - sqrt(k * k - 1))
    f['gainDb'] = 10 * log10(mag)
    b1 = 1 + abs(s11) ** 2 - abs(s22) ** 2 - abs(d) ** 2
    b2 = 1 + abs(s22) ** 2 - abs(s11) ** 2 - abs(d) ** 2
    c1 = s11 - d * conj(s22)
    c2 = s22 - d * conj(s11)
    # C1 = 0 (a unilateral two-port with S11 = 0) leaves the textbook root at 0/0; its limit is
    # the unilateral match S11* = 0.
    gms = (b1 - sqrt(b1 ** 2 - 4 * abs(c1) ** 2)) / (2 * c1) if c1 != 0 else mpc(0)
    gml = (b2 - sqrt(b2 ** 2 - 4 * abs(c2) ** 2)) / (2 * c2)
    gin = s11 + s12 * s21 * gml / (1 - s22 * gml)
    gout = s22 + s12 * s21 * gms / (1 - s11 * gms)
    assert abs(gin - conj(gms)) < mpf(10) ** -30 and abs(gout - conj(gml)) < mpf(10) ** -30
    f['gms'], f['gml'] = gms, gml
    return f


def cpp_double(x):
    x = float(x)
    if x == float('inf'):
        return 'inf'
    if x == float('-inf'):
        return '-inf'
    if x != x:
        return 'nan'
    return repr(x)


def cpp_complex(c):
    return '{%s, %s}' % (cpp_double(c.real), cpp_double(c.imag))


def cpp_expected(f):
    gms = cpp_complex(f['gms']) if f['gms'] is not None else '{nan, nan}'
    gml = cpp_complex(f['gml']) if f['gml'] is not None else '{nan, nan}'
    return '{%s, %s, %s, %s, %s, %s, %s, %s, %s}' % (
        cpp_double(f['k']), cpp_double(f['delta']), cpp_double(f['mu']), cpp_double(f['muPrime']),
        'true' if f['matchable'] else 'false', cpp_double(f['gainDb']), cpp_double(f['msgDb']),
        gms, gml)


def show(name, zd, r):
    f = figures(zd, r)
    print('// %s' % name)
    print('{%s, {%s}, {%s, %s},\n %s},' % (
        '"' + name + '"', ', '.join(cpp_complex(c) for c in zd), r[0], r[1], cpp_expected(f)))
    return f


def show_file(name, s, skrf_k):
    f = figures_of_s(s)
    print('// %s (scikit-rf K %r)' % (name, skrf_k))
    print(cpp_expected(f) + ',')
    return f


start = [15 + 2j, 3 + 5j, 450 + 660j, 115 - 80j]
show('start values', start, (50, 50))
show('start values, port 2 on 75 ohms', start, (50, 75))

# Pozar, Microwave Engineering (4th ed.), Example 12.3: a GaAs FET at 4 GHz on 50 ohms; the
# book gives K = 1.195, |Delta| = 0.488, Gamma_S = 0.872 at 123 degrees, Gamma_L = 0.876 at 61
# degrees, G_T,max = 16.7 dB.
pozar = to_doubles(z_from_s(matrix([[ma('0.72', -116), ma('0.03', 57)], [ma('2.60', 76), ma('0.73', -54)]]), (50, 50)))
f = show('Pozar example 12.3', pozar, (50, 50))
assert nstr(f['k'], 4) == '1.195' and nstr(f['delta'], 3) == '0.488', (f['k'], f['delta'])
assert nstr(abs(f['gms']), 3) == '0.872' and nstr(arg(f['gms']) * 180 / pi, 3) == '123.0'
assert nstr(abs(f['gml']), 3) == '0.876' and nstr(arg(f['gml']) * 180 / pi, 2) == '61.0'
assert nstr(f['gainDb'], 3) == '16.7'

# K = 1 + 1e-9 and 1 - 1e-9: the start values with Re z22 chosen so; t = z12 z21.
t = mpc(3, 5) * mpc(450, 660)
for eps in (mpf('1e-9'), mpf('-1e-9')):
    r22 = float((abs(t) * (1 + eps) + t.real) / 30)
    show('K = 1 %+g' % float(eps), [15 + 2j, 3 + 5j, 450 + 660j, complex(r22, -80)], (50, 50))

show('reactive ports, |Delta| = 1', [0j, 50 + 0j, 50j, 0j], (50, 50))
show('lossless reciprocal', [30j, 20j, 20j, 40j], (50, 50))
show('unilateral', [15 + 2j, 0j, 450 + 660j, 115 - 80j], (50, 50))
show('unilateral, input matched', [50 + 0j, 0j, 450 + 660j, 115 - 80j], (50, 50))
show('negative resistance at both ports', [-15 + 2j, 3 + 5j, 450 + 660j, -115 - 80j], (50, 50))
show('potentially unstable, K < 1', [15 + 2j, 3 + 5j, 4500 + 6600j, 115 - 80j], (50, 50))

# The real files of tests/data/touchstone, from the numbers each writes, on its references. The K
# that scikit-rf 0.15.4 gives (Network.stability) on each is quoted beside it; that version has no
# gain figures.
print('// files')
def sv1(n11, n21, n12, n22):
    return matrix([[n11, n12], [n21, n22]])
show_file('ex_18.s2p at 2 GHz', sv1(ma('.95', -26), ma('3.57', 157), ma('.04', 76), ma('.66', -14)), 0.23126392686424546)
show_file('ex_18.s2p at 22 GHz', sv1(ma('.60', -144), ma('1.30', 40), ma('.14', 40), ma('.56', -85)), 1.0864054914643975)
def ri(a, b):
    return mpc(mpf(a), mpf(b))
show_file('ex_13.s2p at 1 GHz', sv1(ri('.3926', '-.1211'), ri('-.0003', '-.0021'), ri('-.0003', '-.0021'), ri('.3926', '-.1211')), 76766.10383669082)
show_file('ex_13.s2p at 10 GHz', sv1(ri('.3419', '.3336'), ri('-.0134', '.0379'), ri('-.0134', '.0379'), ri('.3419', '.3336')), 184.4648001194978)
# ex_17.ts: the data of ex_18.s2p on references of 50 and 25 ohms (scikit-rf 0.15.4 cannot read
# version 2.0 files).
show_file('ex_17.ts at 2 GHz', sv1(ma('.95', -26), ma('3.57', 157), ma('.04', 76), ma('.66', -14)), None)
