#pragma once
// The program's windows: one object per window for the whole run, made on first use, and
// the list of loaded windows in load order with their controls (translation walks it).
//
// Declaring a window (one header per window, named after it, such as forms/f_announce.h,
// including "forms/registry.h" and "platform/controls.h"):
//
//     class F_AnnounceForm : public Form {
//       public:
//         F_AnnounceForm() : Form("F_Announce") {
//             SetControlBox(false);                  // design-time properties here
//             Move(0, 0, 5000, 3500);
//             Label1.Move(1000, 900, 3000, 1700);
//             Label1.SetVisible(false);
//             Command1.SetCaption("Cancel");
//             Picture10.AddDesignElement(0);         // a control array placed at design
//             m1_Open.SetCaption("&Open...");
//         }
//         Label Label1{*this, "Label1"};             // controls under their own names
//         CommandButton Command1{*this, "Command1"};
//         ControlArray<PictureBox> Picture10{*this, "Picture10"};
//         MenuItem m1_File{*this, "m1_File"};        // a menu of the menu bar
//         MenuItem m1_Open{m1_File, "m1_Open"};      // an item of that menu
//     };
//
//     // The window, loaded (its Load event run) on first use.
//     inline F_AnnounceForm& F_Announce() { return Forms().Loaded<F_AnnounceForm>(); }
//
// The declaration holds no behaviour: handlers are installed on Forms().Instance<...>()
// (which does not load the window) when the program starts. Design values are those the
// constructor leaves; the first load keeps them and every unload restores them.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/control.h"
#include "platform/form.h"

namespace kv {

// One control of a loaded window as translation sees it.
struct ControlEntry {
    Form* form;
    Control* control;
    std::string_view kind;
    std::string name;
    int index;            // -1 for a control that is no array element
    std::string caption;  // empty for a kind without a caption
    std::string toolTip;
};

class FormsRegistry : public FormListener {
  public:
    FormsRegistry() = default;
    ~FormsRegistry() override;
    FormsRegistry(const FormsRegistry&) = delete;
    FormsRegistry& operator=(const FormsRegistry&) = delete;

    // The window object, made when first asked for; not loaded.
    template <class F>
    F& Instance() {
        std::unique_ptr<Form>& slot = forms_[std::type_index(typeid(F))];
        if (!slot) {
            auto made = std::make_unique<F>();
            made->SetListener(this);
            slot = std::move(made);
        }
        return static_cast<F&>(*slot);
    }
    // The window, loaded first when it is not.
    template <class F>
    F& Loaded() {
        F& form = Instance<F>();
        form.Load();
        return form;
    }

    // The loaded windows in the order they were loaded (a window loaded again goes last).
    const std::vector<Form*>& LoadedForms() const { return loaded_; }
    // The last loaded window of that name (letter case counts); nullptr when none.
    Form* FindLoaded(std::string_view name) const;
    // The controls of every loaded window, window by window in load order, each window's
    // controls in its order.
    std::vector<ControlEntry> Entries() const;

    void FormLoaded(Form& form) override;
    void FormUnloaded(Form& form) override;

  private:
    std::map<std::type_index, std::unique_ptr<Form>> forms_;
    std::vector<Form*> loaded_;
};

// The installed registry; only valid while a Program (or a test's scope) has installed one.
FormsRegistry& Forms();

// Installs a registry for as long as it lives and puts the previous one back at its end.
class FormsScope {
  public:
    explicit FormsScope(FormsRegistry& registry);
    ~FormsScope();
    FormsScope(const FormsScope&) = delete;
    FormsScope& operator=(const FormsScope&) = delete;

  private:
    FormsRegistry* previous_;
};

}  // namespace kv
