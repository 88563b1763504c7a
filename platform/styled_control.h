/*
 * Adds a text style to a control class and carries it through keeping, restoring and copying, each
 * time after Base has done its own part.
 */
#pragma once
// A control that shows text in its own font and colours.

#include "platform/control.h"
#include "platform/look.h"

namespace kv {

template <class Base>
class StyledControl : public Base, public Styled {
  public:
    using Base::Base;

    void KeepDesignValues() override {
        Base::KeepDesignValues();
        designStyle_ = style_;
    }
    void RestoreDesignValues() override {
        Base::RestoreDesignValues();
        style_ = designStyle_;
        this->Notify(Change::Look);
    }
    void CopyPropertiesFrom(const Control& other) override {
        Base::CopyPropertiesFrom(other);
        // The cast to a reference throws std::bad_cast when other is not Styled.
        style_ = dynamic_cast<const Styled&>(other).CurrentStyle();
    }

  protected:
    void LookChanged() override { this->Notify(Change::Look); }

  private:
    Style designStyle_;
};

}  // namespace kv
