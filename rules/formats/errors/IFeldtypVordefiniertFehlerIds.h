#pragma once

namespace queltorules_30_0 {

/// What the verifiers of the predefined field types answer.
class IFeldtypVordefiniertFehlerIds {
 public:
  enum VordefiniertFehlerId : int {
    Gueltig = 0,

    BicAufbau = 101,
    BicLaendercode = 102,

    BundesfinanzamtsnummerAufbau = 201,
    BundesfinanzamtsnummerUnbekannt = 202,

    BundessteuernummerUngueltig = 301,
    DatumUngueltig = 401,
    EMailUngueltig = 501,

    IbanAufbau = 601,
    IbanLaendercode = 602,
    IbanAufbauImLand = 603,
    IbanPruefziffer = 604,

    IdNrAufbau = 701,
    IdNrZiffernverteilung = 702,
    IdNrLaenge = 703,
    IdNrPruefziffer = 704,

    LaenderkuerzelUngueltig = 801,

    UStIdNrAufbau = 901,
    UStIdNrLaengeDeutschland = 902,
    UStIdNrZuKurz = 903,
    UStIdNrZuLang = 904,
    UStIdNrUngueltig = 905,

    SteuernummerAufbau = 1001,
    SteuernummerFinanzamt = 1002,
    SteuernummerBezirk = 1003,
    SteuernummerNegativmuster = 1004,
    SteuernummerPruefziffer = 1005,

    DeutscheUStIdNrLaenge = 1101,
    DeutscheUStIdNrAufbau = 1102,
    DeutscheUStIdNrPruefziffer = 1103,

    VerfahrenskennungLaenge = 1201,
    VerfahrenskennungAufbau = 1202,
    VerfahrenskennungPruefziffer = 1203,

    RegistrierungsnummerLaenge = 1301,
    RegistrierungsnummerAufbau = 1302,
    RegistrierungsnummerLaendercode = 1303,
    RegistrierungsnummerPruefziffer = 1304,
  };

  virtual ~IFeldtypVordefiniertFehlerIds() = default;
};

}  // namespace queltorules_30_0
