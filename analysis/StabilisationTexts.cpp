#include "StabilisationTexts.h"

#include "EngineeringText.h"
#include "EsameCampo.h"
#include "FixedDecimals.h"
#include "LeggiValore.h"
#include "PromemoriaFormato.h"

#include <cmath>

namespace analysis {

namespace {

std::u16string marginText(double margin)
{
    return fixedDecimals(margin, 3);
}

// The port's words: "aperta" with a series resistor, "in corto" with a shunt one.
std::u16string_view termination(StabilisingKind kind)
{
    return isSeries(kind) ? u"aperta" : u"in corto";
}

std::u16string reason(const Stabilisation &s, double margin)
{
    const std::u16string_view name = stabilisingKindName(s.kind);
    switch (s.outcome) {
    case StabilisingOutcome::Stabilised:
    case StabilisingOutcome::AlreadyStable:
        return {};
    case StabilisingOutcome::PortTwoLimit:
        return u"con la porta 1 " + std::u16string(termination(s.kind)) +
               u" la porta 2 riflette |Γ| = " + figureText(s.limit, 3) + u", non meno di 1/" +
               marginText(margin) + u" = " + figureText(1.0 / margin, 3) +
               u": la causa è la porta 2 stessa, che una " + std::u16string(name) + u" non cambia";
    case StabilisingOutcome::PortOneResistance:
        return (isSeries(s.kind) ? u"con la porta 2 aperta la porta 1 presenta Re z11 = "
                                 : u"con la porta 2 in corto la porta 1 presenta Re(1/y11) = ") +
               ohmsText(s.limit) + u", non positiva: la causa è la porta 1 stessa, che una " +
               std::u16string(name) + u" non cambia";
    case StabilisingOutcome::OutOfReach:
        return u"nessun valore porta μ a " + marginText(margin);
    case StabilisingOutcome::NoLeastValue:
        return (isSeries(s.kind) ? u"ogni R sopra " : u"ogni R sotto ") + ohmsText(s.limit) +
               u" porta μ al margine, ma nessuna è la meno costosa: il dispositivo è unilaterale "
               u"(S12·S21 = 0) e il guadagno cresce senza limite verso " +
               ohmsText(s.limit);
    case StabilisingOutcome::Unverified:
        return u"il calcolo di μ non conferma il valore trovato";
    }
    return {};
}

} // namespace

std::u16string_view stabilisingKindName(StabilisingKind kind)
{
    switch (kind) {
    case StabilisingKind::SeriesPort1:
        return u"R in serie alla porta 1";
    case StabilisingKind::ShuntPort1:
        return u"R in parallelo alla porta 1";
    case StabilisingKind::SeriesPort2:
        return u"R in serie alla porta 2";
    case StabilisingKind::ShuntPort2:
        return u"R in parallelo alla porta 2";
    }
    return {};
}

std::u16string stabilisedText(const StabilisedTwoPort &t)
{
    const StabilityFigures &f = t.figures;
    return u"R = " + ohmsText(t.ohms) + u": μ = " + figureText(f.mu, 3) + u", K = " +
           figureText(f.k, 2) + u", |Δ| = " + figureText(f.deltaMagnitude, 3) + u", μ′ = " +
           figureText(f.muPrime, 3) + (f.matchable ? u", MAG = " : u", MSG = ") +
           figureText(f.gainDb, 1) + u" dB, " + figureText(t.gainCostDb, 1) + u" dB meno del MSG";
}

std::u16string stabilisationText(const Stabilisation &s, double margin)
{
    switch (s.outcome) {
    case StabilisingOutcome::Stabilised: {
        std::u16string text = ohmsText(s.exact.ohms);
        text += s.standard ? u" (E24: " + ohmsText(s.standard->ohms) + u")"
                           : std::u16string(u" (nessun valore E24 vicino lo raggiunge)");
        return text;
    }
    case StabilisingOutcome::AlreadyStable:
        return u"nessuna resistenza necessaria: μ = " + figureText(s.exact.figures.mu, 3) +
               u" raggiunge già " + marginText(margin);
    default:
        break;
    }
    return u"nessuna: " + reason(s, margin);
}

std::u16string stabilisationErrorText(StabilisationError error)
{
    switch (error) {
    case StabilisationError::None:
        return {};
    case StabilisationError::Margin:
        return u"Il margine di stabilità deve essere un numero maggiore di 1 (μ = 1 è il limite "
               u"della stabilità incondizionata).";
    case StabilisationError::Reference:
        return u"Le resistenze di riferimento delle porte devono essere numeri maggiori di zero.";
    case StabilisationError::NotFinite:
        return u"Un parametro z non è un numero finito.";
    }
    return {};
}

std::u16string noSingleResistorText(const Stabilisations &s)
{
    if (s.error != StabilisationError::None || s.anyStabilises())
        return {};
    std::u16string text = u"Nessuna resistenza da sola rende il dispositivo incondizionatamente "
                          u"stabile con μ = " +
                          marginText(s.margin) + u": ";
    for (std::size_t i = 0; i < s.kinds.size(); ++i) {
        if (i > 0)
            text += u"; ";
        text += stabilisingKindName(s.kinds[i].kind);
        text += u", ";
        text += reason(s.kinds[i], s.margin);
    }
    return text + u".";
}

std::u16string bandStabilisationErrorText(BandStabilisationError error, double fromHz, double toHz)
{
    switch (error) {
    case BandStabilisationError::None:
        return {};
    case BandStabilisationError::Margin:
        return stabilisationErrorText(StabilisationError::Margin);
    case BandStabilisationError::EmptyRange:
        if (!(std::isfinite(fromHz) && std::isfinite(toHz)) || fromHz > toHz)
            return u"L'intervallo di frequenze non è valido: la frequenza iniziale deve essere un "
                   u"numero finito non maggiore di quella finale.";
        return u"Nessuna frequenza dei dati cade tra " + engineeringText(fromHz, u"Hz") + u" e " +
               engineeringText(toHz, u"Hz") + u".";
    }
    return {};
}

MarginInput readStabilityMargin(const std::u16string &text)
{
    MarginInput input;
    switch (esaminaCampo(text)) {
    case Esito::Valido:
        break;
    case Esito::Vuoto:
        input.message = u"Hai dimenticato di scrivere il margine di stabilità.";
        return input;
    case Esito::CarattereEstraneo:
    case Esito::FuoriScala:
        input.message = u"Errore di inserimento dati per il margine di stabilità. " +
                        promemoriaFormato(EsempiFormato::Finestra);
        return input;
    }
    const double margin = leggivalore(text);
    if (!(margin > 1.0) || std::isinf(margin)) {
        input.message = stabilisationErrorText(StabilisationError::Margin);
        return input;
    }
    input.ok = true;
    input.margin = margin;
    return input;
}

bool takeStabilityMargin(const std::u16string &text, double &margin, std::u16string &message)
{
    MarginInput input = readStabilityMargin(text);
    if (!input.ok) {
        message = std::move(input.message);
        return false;
    }
    margin = input.margin;
    return true;
}

} // namespace analysis
