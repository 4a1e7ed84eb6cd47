#include "class_set_writer.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <memory>
#include <vector>

#include "moodle_xml.h"
#include "worksheet_pdf.h"

namespace korvalin {

namespace {

struct TOutput {
  QString Path;
  std::unique_ptr<QSaveFile> File;
};

TClassSetFailure CannotWrite(const QString& path, const QString& reason) {
  return {TClassSetFailure::TKind::CannotWrite, path, {}, reason};
}

// Two names of one file: the same path written twice, or two spellings of one path.
bool SameFile(const QString& a, const QString& b) {
  return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

}  // namespace

std::uint64_t ChooseClassSetSeed() {
  return QRandomGenerator::system()->bounded(100000u, 1000000u);
}

std::optional<TClassSetFailure> WriteClassSet(const TClassSetRequest& request,
                                              const TClassSetFiles& files) {
  std::vector<TOutput> outputs;
  for (const QString& path : {files.Worksheets, files.Solutions, files.Moodle}) {
    if (path.isEmpty()) continue;
    for (const TOutput& earlier : outputs) {
      if (SameFile(earlier.Path, path))
        return TClassSetFailure{TClassSetFailure::TKind::SameFile, earlier.Path, path, {}};
    }
    outputs.push_back({path, std::make_unique<QSaveFile>(path)});
  }
  // Opening creates the temporary file in the target's folder: a folder that cannot be written
  // fails here, before anything is computed.
  for (TOutput& output : outputs) {
    if (QFileInfo(output.Path).isDir())
      return CannotWrite(output.Path, QStringLiteral("Is a directory"));
    if (!output.File->open(QIODevice::WriteOnly))
      return CannotWrite(output.Path, output.File->errorString());
  }

  const TClassSet sheets = MakeClassSet(request);
  std::size_t next = 0;
  const auto write_pdf = [&](TSheetPart part) -> bool {
    return WriteSheetsPdf(*outputs[next++].File, sheets, part);
  };
  if (!write_pdf(TSheetPart::Worksheets))
    return CannotWrite(outputs[0].Path, QStringLiteral("PDF not written"));
  if (!files.Solutions.isEmpty() && !write_pdf(TSheetPart::Solutions))
    return CannotWrite(outputs[next - 1].Path, QStringLiteral("PDF not written"));
  if (!files.Moodle.isEmpty()) {
    const std::string xml = MoodleXml(sheets);
    QSaveFile& file = *outputs[next++].File;
    if (file.write(xml.data(), static_cast<qint64>(xml.size())) !=
        static_cast<qint64>(xml.size())) {
      return CannotWrite(outputs[next - 1].Path, file.errorString());
    }
  }
  // Every file is complete; only now do they replace their targets. (A QSaveFile that is not
  // committed removes its temporary file when it goes.)
  // A rename that fails after others succeeded (the disk gone, say) takes those back out, so
  // that no set of files is left that does not belong together.
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    if (!outputs[i].File->commit()) {
      for (std::size_t done = 0; done < i; ++done)
        QFile::remove(outputs[done].Path);
      return CannotWrite(outputs[i].Path, outputs[i].File->errorString());
    }
  }
  return std::nullopt;
}

}  // namespace korvalin
