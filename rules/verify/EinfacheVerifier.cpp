/*
 * Checks the field types that need little more than a pattern, a list or a check digit. A verifier
 * tests length and characters before it reads digits by position, because the digit helpers are
 * used on text already known to be numeric. The first rule broken decides the id returned. Two of
 * the checks ask the host's definition data and accept any value when there are none.
 */
#include "rules/verify/EinfacheVerifier.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "rules/formats/dates/Kalender.h"
#include "rules/formats/errors/IFeldtypVordefiniertFehlerIds.h"
#include "rules/values/Muster.h"
#include "rules/verify/IDefdatenSteuernummer.h"
#include "rules/verify/Ziffern.h"

namespace queltorules_30_0 {
namespace {

using namespace ziffern;
using Id = IFeldtypVordefiniertFehlerIds;

/// The numeric country codes that registration numbers may carry.
constexpr std::string_view kRegistrierungslaender =
    "004 008 010 012 016 020 024 028 031 032 036 040 044 048 050 051 052 056 060 064 068 070 072 074 076 084 086 090 "
    "092 096 100 104 108 112 116 120 124 132 136 140 144 148 152 156 158 162 166 170 174 175 178 184 188 191 192 196 "
    "203 204 208 212 214 218 222 226 231 232 233 234 238 239 242 246 248 250 254 258 260 262 266 268 270 275 276 288 "
    "292 296 300 304 308 312 316 320 324 328 332 334 336 340 344 348 352 356 360 364 368 372 376 380 384 388 392 398 "
    "400 404 408 410 414 417 418 422 426 428 430 434 438 440 442 446 450 454 458 462 466 470 474 478 480 484 492 496 "
    "498 499 500 504 508 512 516 520 524 528 530 531 533 534 535 540 548 554 558 562 566 570 574 578 580 581 583 584 "
    "585 586 591 598 600 604 608 612 616 620 624 626 630 634 638 642 643 646 652 654 659 660 662 663 666 670 674 678 "
    "682 686 688 690 694 702 703 704 705 706 710 716 724 728 729 732 740 744 748 752 756 760 762 764 768 772 776 780 "
    "784 788 792 795 796 798 800 804 807 818 826 831 832 833 834 840 850 854 858 860 862 876 882 887 894";

/// The two digits at the position.
int paar(std::string_view text, std::size_t position) { return static_cast<int>(zahl(text.substr(position, 2))); }

// The tests run from left to right, so paar sees only positions that exist and hold digits. The
// year may be any two digits.
bool istMonatMitJahr(std::string_view text) {
  return text.size() == 5 && hatZiffern(text.substr(0, 2), 2) && text[2] == '.' && hatZiffern(text.substr(3), 2) &&
         paar(text, 0) >= 1 && paar(text, 0) <= 12;
}

// The part from position 3 on has the form "MM.JJ" and is checked as such first, so getTageImMonat
// gets a month from 1 to 12. For "29.02.24" the month is 2 and 24 % 4 is 0, so day 29 passes;
// "29.02.23" fails.
bool istTagMitMonatUndJahr(std::string_view text) {
  if (text.size() != 8 || !hatZiffern(text.substr(0, 2), 2) || text[2] != '.') return false;
  if (!istMonatMitJahr(text.substr(3))) return false;
  return paar(text, 0) >= 1 && paar(text, 0) <= getTageImMonat(paar(text, 3), paar(text, 6) % 4 == 0);
}

// Expects digits only, since each character becomes an array index. One digit may occur two or
// three times and the others at most once: 1123456789 and 1112345678 pass, while 1122345678 has
// two repeated digits and 1111234567 has one four times.
bool wiederholtGenauEineZiffer(std::string_view text) {
  std::array<int, 10> anzahlen{};
  for (const char zeichen : text) ++anzahlen[ziffer(zeichen)];
  return std::ranges::count_if(anzahlen, [](int anzahl) { return anzahl > 1; }) == 1 && std::ranges::max(anzahlen) <= 3;
}

}  // namespace

int EMailVerifier::verify(const std::string& wert, const IDefdatenSteuernummer* /*defdaten*/) const {
  // Being static, the pattern is built on the first call and reused by later ones.
  static const Muster muster(R"([a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\.[a-zA-Z]{2,13})");
  return muster.passt(wert) ? Id::Gueltig : Id::EMailUngueltig;
}

int DatumMMJJVerifier::verify(const std::string& wert, const IDefdatenSteuernummer* /*defdaten*/) const {
  return istMonatMitJahr(wert) ? Id::Gueltig : Id::DatumUngueltig;
}

int DatumTTMMJJVerifier::verify(const std::string& wert, const IDefdatenSteuernummer* /*defdaten*/) const {
  return istTagMitMonatUndJahr(wert) ? Id::Gueltig : Id::DatumUngueltig;
}

int IdNrVerifier::verify(const std::string& wert, const IDefdatenSteuernummer* /*defdaten*/) const {
  if (wert.size() != 11) return Id::IdNrLaenge;
  if (!alle(wert, istZiffer)) return Id::IdNrAufbau;
  // The check digit in the eleventh place is left out of the count.
  if (!wiederholtGenauEineZiffer(wert.substr(0, 10))) return Id::IdNrZiffernverteilung;
  return erfuelltMod1110(wert) ? Id::Gueltig : Id::IdNrPruefziffer;
}

int LaenderkuerzelVerifier::verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
  return !defdaten || defdaten->istLaenderkuerzelGueltig(wert) ? Id::Gueltig : Id::LaenderkuerzelUngueltig;
}

int BundesfinanzamtsnummerVerifier::verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
  // Comes before the format test, so without definition data even a value that is not four digits
  // passes.
  if (!defdaten) return Id::Gueltig;
  if (!hatZiffern(wert, 4)) return Id::BundesfinanzamtsnummerAufbau;
  return defdaten->istFinanzamtBekannt(static_cast<int>(zahl(wert))) ? Id::Gueltig
                                                                     : Id::BundesfinanzamtsnummerUnbekannt;
}

int VerfahrenskennungVerifier::verify(const std::string& wert, const IDefdatenSteuernummer* /*defdaten*/) const {
  if (wert.size() != 11) return Id::VerfahrenskennungLaenge;
  // The length test above guarantees that there is a first character.
  if (!alle(wert, istZiffer) || wert[0] == '0') return Id::VerfahrenskennungAufbau;
  return erfuelltMod1110(wert) ? Id::Gueltig : Id::VerfahrenskennungPruefziffer;
}

int RegistrierungsnummerVerifier::verify(const std::string& wert, const IDefdatenSteuernummer* /*defdaten*/) const {
  if (wert.size() != 11) return Id::RegistrierungsnummerLaenge;
  const std::string nummer = wert.substr(2);
  if (!wert.starts_with("EU") || !alle(nummer, istZiffer)) return Id::RegistrierungsnummerAufbau;
  // A plain substring search is enough: the list separates its three-digit codes by blanks and the
  // search text is three digits, so a hit cannot straddle two codes.
  if (kRegistrierungslaender.find(nummer.substr(0, 3)) == std::string_view::npos) {
    return Id::RegistrierungsnummerLaendercode;
  }
  // Weights the eight digits before the check digit. For "EU276000013" the sum is 16 + 49 + 36 + 1
  // = 102, and 102 % 11 = 3 matches the last digit.
  const int rest = gewichteteSumme(nummer, {8, 7, 6, 5, 4, 3, 2, 1}) % 11;
  // A remainder of 10 does not fit in one digit and is written as 1, so check digit 1 stands for
  // two remainders.
  return (rest == 10 ? 1 : rest) == ziffer(nummer[8]) ? Id::Gueltig : Id::RegistrierungsnummerPruefziffer;
}

}  // namespace queltorules_30_0
