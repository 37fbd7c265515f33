#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>

namespace queltorules_30_0 {

/// An element or attribute of an S-XML document that is being built.
class InstanceNode {
 public:
  /// By position, then by occurrence; std::invalid_argument for null.
  struct Ordnung {
    bool operator()(const std::unique_ptr<InstanceNode>& a, const std::unique_ptr<InstanceNode>& b) const;
  };
  using Kinder = std::set<std::unique_ptr<InstanceNode>, Ordnung>;

  /// Name and position are path and id of a schema node; `vorkommen` counts namesakes under one parent from 1.
  InstanceNode(std::string name, int position, int vorkommen)
      : position_(position), vorkommen_(vorkommen), name_(std::move(name)) {}
  virtual ~InstanceNode() = default;

  /// Answers the child, or drops it and answers the one that has its position and occurrence already.
  InstanceNode& fuegeKindHinzu(std::unique_ptr<InstanceNode> kind);
  void setWert(std::string wert) { wert_ = std::move(wert); }

  const std::string& getName() const { return name_; }
  const std::string& getWert() const { return wert_; }
  int getPosition() const { return position_; }
  int getVorkommen() const { return vorkommen_; }
  const Kinder& getKinder() const { return kinder_; }

  // The parts of the name's last step.
  std::string getLokalerName() const;
  std::string getNamespaceUri() const;
  bool istAttribut() const;

 private:
  int position_;
  int vorkommen_;
  std::string name_;
  std::string wert_;
  Kinder kinder_;
};

}  // namespace queltorules_30_0
