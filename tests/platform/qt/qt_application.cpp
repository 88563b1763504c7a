// One Qt application for the whole test program, as the real program has one.

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace {

// The off-screen platform says so for every window that asks it to raise itself.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.startsWith(QStringLiteral("This plugin does not support"))) {
        qt_message_output(type, context, message);
    }
}

class QtApplication : public ::testing::Environment {
  public:
    void SetUp() override {
        qInstallMessageHandler(QuietMessages);
        application_ = std::make_unique<QApplication>(argc_, argv_);
    }
    void TearDown() override { application_.reset(); }

  private:
    int argc_ = 1;
    char name_[16] = "kv_qt_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> application_;
};

const ::testing::Environment* const kApplication =
    ::testing::AddGlobalTestEnvironment(new QtApplication);

}  // namespace
