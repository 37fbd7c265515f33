#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "comp/tamooxa2/Namespaces.h"
#include "host/api/IDefinitionsdatenService.h"
#include "rules/verify/IDefdatenSteuernummer.h"

namespace tamo::oxa2 {

/// The plugin's copy of a layout that the host has given.
class FormatierungImpl final : public rules::IFormatierung {
 public:
  FormatierungImpl() = default;
  explicit FormatierungImpl(const iface::IFormatierungsdaten& daten)
      : stellen_{daten.getStellen1(), daten.getStellen2(), daten.getStellen3(), daten.getStellen4()},
        texte_{daten.getText1(), daten.getText2(), daten.getText3(), daten.getText4()} {}

  int getStellen1() const override { return stellen_[0]; }
  int getStellen2() const override { return stellen_[1]; }
  int getStellen3() const override { return stellen_[2]; }
  int getStellen4() const override { return stellen_[3]; }
  const std::string& getText1() const override { return texte_[0]; }
  const std::string& getText2() const override { return texte_[1]; }
  const std::string& getText3() const override { return texte_[2]; }
  const std::string& getText4() const override { return texte_[3]; }

 private:
  std::array<int, 4> stellen_{};
  std::array<std::string, 4> texte_;
};

/// The plugin's copy of a check-digit method that the host has given.
class PruefziffernverfahrenDefinitionImpl final : public rules::IPruefziffernverfahrenDefinition {
 public:
  PruefziffernverfahrenDefinitionImpl() = default;
  explicit PruefziffernverfahrenDefinitionImpl(const iface::IPruefziffernverfahrensdaten& daten)
      : verfahren_(daten.getVerfahren()), faktoren_(daten.getFaktoren()), summanden_(daten.getSummanden()) {}

  const std::string& getVerfahren() const override { return verfahren_; }
  const std::vector<int>& getFaktoren() const override { return faktoren_; }
  const std::vector<int>& getSummanden() const override { return summanden_; }

 private:
  std::string verfahren_;
  std::vector<int> faktoren_;
  std::vector<int> summanden_;
};

/// The address from a tax office's record.
class FinanzamtAdresseImpl final : public rules::IFinanzamtAdresse {
 public:
  FinanzamtAdresseImpl() = default;
  explicit FinanzamtAdresseImpl(const iface::IFinanzamtsdaten& daten)
      : teile_{daten.getAdressteil1(), daten.getAdressteil2(), daten.getAdressteil3()}, name_(daten.getName()) {}

  const std::string& getAdressteil1() const override { return teile_[0]; }
  const std::string& getAdressteil2() const override { return teile_[1]; }
  const std::string& getAdressteil3() const override { return teile_[2]; }
  const std::string& getName() const override { return name_; }

 private:
  std::array<std::string, 3> teile_;
  std::string name_;
};

/// Passes the runtime's questions about tax numbers on to the host. Without the service, or when that answers null,
/// a question throws ValidatorException.
class DefdatenSteuernummerImpl final : public rules::IDefdatenSteuernummer {
 public:
  /// The service is borrowed.
  explicit DefdatenSteuernummerImpl(const iface::IDefinitionsdatenService* service) : service_(service) {}

  const rules::IFormatierung& getFormatierung(int landnr) const override;
  bool istFinanzamtBekannt(int bundesfinanzamtsnummer) const override;
  const rules::IPruefziffernverfahrenDefinition& getPruefziffernverfahrenDefinition(int landnr,
                                                                                    int bundesfinanzamtsnummer,
                                                                                    int bezirksnummer) const override;
  /// All texts are empty for an office that the host does not know.
  const rules::IFinanzamtAdresse& getFinanzamtAdresse(int bundesfinanzamtsnummer) const override;
  std::string getBundesland(int landnr) const override;
  const std::vector<std::pair<std::string, std::string>>& getNegativmuster(int landnr) const override;
  bool istLaenderkuerzelGueltig(const std::string& kuerzel) const override;

 private:
  const iface::IDefinitionsdatenService& service() const;

  const iface::IDefinitionsdatenService* service_;
  // The latest answer of each kind.
  mutable std::vector<std::pair<std::string, std::string>> negativmuster_;
  mutable FormatierungImpl formatierung_;
  mutable FinanzamtAdresseImpl adresse_;
  mutable PruefziffernverfahrenDefinitionImpl pruefziffernverfahren_;
};

}  // namespace tamo::oxa2
