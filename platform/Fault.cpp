/*
 * A fault keeps its code, the fixed text for that code, and the optional detail and operation; its
 * `what()` message is the text, followed by ": detail" when there is a detail. `describe` maps the
 * known codes to their texts and gives every other code the generic text.
 */
#include "platform/Fault.h"

Fault::Fault(int code, std::string detail, std::string operation)
    : std::runtime_error(describe(code) + (detail.empty() ? "" : ": " + detail)),
      code_(code),
      description_(describe(code)),
      detail_(std::move(detail)),
      operation_(std::move(operation)) {}

std::string Fault::describe(int code) {
  switch (code) {
    case fault::InvalidCall: return "Virheellinen proseduurikutsu tai argumentti";
    case fault::Overflow: return "Ylivuoto";
    case fault::OutOfMemory: return "Muisti loppui";
    case fault::SubscriptOutOfRange: return "Indeksi on alueen ulkopuolella";
    case fault::DivisionByZero: return "Jako nollalla";
    case fault::TypeMismatch: return "Tyyppiristiriita";
    case fault::BadFileName: return "Virheellinen tiedostonimi tai -numero";
    case fault::FileNotFound: return "Tiedostoa ei löydy";
    case fault::DiskFull: return "Levy täynnä";
    case fault::InputPastEnd: return "Syöte tiedoston lopun jälkeen";
    case fault::PermissionDenied: return "Lupa evätty";
    case fault::PathFileAccess: return "Polku- tai tiedostokäyttövirhe";
    case fault::PathNotFound: return "Polkua ei löydy";
    case fault::InvalidProperty: return "Virheellinen ominaisuuden arvo";
    case fault::InvalidPicture: return "Virheellinen kuva";
    // Any code without a case, such as 0, gets this generic text.
    default: return "Sovelluksen määrittämä tai objektin määrittämä virhe";
  }
}
