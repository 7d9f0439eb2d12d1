#include "NoiseGainTexts.h"

#include "AritmeticaComplessa.h"
#include "FixedDecimals.h"

#include <cmath>

namespace analysis::noisetexts {

namespace {

// A figure with two decimals, or "indefinito" for one that is no finite number.
std::u16string figure(double x)
{
    return std::isfinite(x) ? fixedDecimals(x, 2) : std::u16string(u"indefinito");
}

std::u16string gainName(bool available)
{
    return available ? u"guadagno disponibile Ga" : u"guadagno operativo Gp";
}

} // namespace

std::u16string sourceOutside(Complesso gammaS)
{
    return u"La sorgente è fuori dal cerchio unitario: |Γs| = " +
           figure(complexops::magnitude(gammaS)) +
           u", ma una sorgente passiva ha |Γs| minore di 1.";
}

std::u16string sourceResistance(Complesso impedance)
{
    return u"La resistenza della sorgente deve essere positiva, non " + figure(impedance.Reale) +
           u" Ω: una sorgente passiva ha Re Zs maggiore di 0.";
}

std::u16string figureBelowMinimum(double figureDb, double minimumDb)
{
    return u"Nessuna sorgente dà una cifra di rumore di " + figure(figureDb) +
           u" dB: la minima del quadripolo è Fmin = " + figure(minimumDb) + u" dB.";
}

std::u16string figureNotFinite()
{
    return u"La cifra di rumore chiesta è troppo grande: il suo cerchio non si può calcolare.";
}

std::u16string figureBeyondDoubles()
{
    return u"La cifra di rumore di questa sorgente, come rapporto di potenze, sarebbe più grande "
           u"di "
           u"ogni numero rappresentabile.";
}

std::u16string figureWithoutResistance(double figureDb, double minimumDb)
{
    return u"Con Rn = 0 ogni sorgente dà Fmin = " + figure(minimumDb) + u" dB: nessuna dà " +
           figure(figureDb) + u" dB.";
}

std::u16string badNoiseParameters()
{
    return u"I parametri di rumore non sono quelli di un quadripolo: servono Fmin di almeno 0 dB, "
           u"|Γopt| minore di 1, Rn di almeno 0 Ω e una resistenza di riferimento positiva.";
}

std::u16string gainUnreachable(double gainDb, bool available)
{
    if (!std::isfinite(gainDb))
        return u"Il " + gainName(available) + u" chiesto non è un numero di dB.";
    return u"Nessun " + std::u16string(available ? u"Γs" : u"ΓL") + u" dà un " +
           gainName(available) + u" di " + figure(gainDb) +
           u" dB: è più di quanto il quadripolo dia.";
}

std::u16string gainCircleLine(double gainDb, bool available)
{
    return u"Il cerchio del " + gainName(available) + u" di " + figure(gainDb) +
           u" dB è una retta: il suo raggio è infinito.";
}

std::u16string outputUnstable(double gammaOutMagnitude)
{
    return u"Con questa sorgente l'uscita è instabile: |Γout| = " + figure(gammaOutMagnitude) +
           u", e nessun carico passivo la adatta.";
}

std::u16string inputUnstable(double gammaInMagnitude)
{
    return u"Con questa sorgente e il carico che adatta l'uscita l'ingresso è instabile: |Γin| = " +
           figure(gammaInMagnitude) + u".";
}

} // namespace analysis::noisetexts
